/*
 * Builds a loader that keeps its own copy of the folder and passes on the error findFile sets.
 */
#include "engine/assets/Picture.h"

namespace engine {

AssetLibrary::Loader Picture::fileLoader(std::filesystem::path folder) {
  return [folder](std::string_view name, std::string& error) -> std::unique_ptr<Asset> {
    std::filesystem::path file = findFile(folder, name, kKind, error);
    if (file.empty()) return nullptr;
    return std::make_unique<Picture>(std::string(name), file);
  };
}

}  // namespace engine
