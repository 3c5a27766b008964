#include "engine/render/Texture.h"

#include <system_error>

namespace engine {

Texture::Texture(std::string name, std::filesystem::path file)
    : Asset(std::move(name)), file_(std::move(file)) {}

AssetLibrary::Loader Texture::fileLoader(std::filesystem::path folder) {
  return [folder](std::string_view name, std::string& error) -> std::unique_ptr<Asset> {
    std::string textureName(name);
    if (textureName.empty() || textureName.find_first_of("/\\") != std::string::npos ||
        textureName == "." || textureName == "..") {
      error = "a texture name is a file name without folders, got \"" + textureName + "\"";
      return nullptr;
    }
    // The picture formats the image library reads.
    for (const char* extension : {".png", ".jpg", ".jpeg", ".tga", ".bmp"}) {
      std::filesystem::path file = folder / (textureName + extension);
      std::error_code ignored;
      if (std::filesystem::is_regular_file(file, ignored)) return std::make_unique<Texture>(textureName, file);
    }
    error = "no picture for the texture \"" + textureName + "\" in " + folder.string() +
            " (looked for .png, .jpg, .jpeg, .tga and .bmp)";
    return nullptr;
  };
}

}  // namespace engine
