/*
 * Turns texture names into Texture assets by finding a matching file in a folder.
 */
#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(std::string name, std::filesystem::path file) : ImageFile(std::move(name), std::move(file)) {}

AssetLibrary::Loader Texture::fileLoader(std::filesystem::path folder) {
  // Captures the folder by value, because the loader runs after this call has returned.
  return [folder](std::string_view name, std::string& error) -> std::unique_ptr<Asset> {
    std::filesystem::path file = findFile(folder, name, kKind, error);
    if (file.empty()) return nullptr;
    return std::make_unique<Texture>(std::string(name), file);
  };
}

}  // namespace engine
