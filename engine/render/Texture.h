#pragma once
// Textures: pictures that materials draw with, named by scene files. Headless, a texture is its
// name and its picture file; the drawing backend reads the pixels when it first draws one.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/ImageFile.h"

namespace engine {

/// A picture a material draws with. An asset of kind "texture".
class Texture : public ImageFile {
 public:
  static constexpr std::string_view kKind = "texture";

  /// A texture named `name` whose pixels are in `file` ("" for one made in code).
  explicit Texture(std::string name, std::filesystem::path file = {});
  std::string_view kind() const override { return kKind; }

  /// A loader for the "texture" kind: the texture "<name>" is the first of "<folder>/<name>.png",
  /// ".jpg", ".jpeg", ".tga" or ".bmp" that exists.
  static AssetLibrary::Loader fileLoader(std::filesystem::path folder);
};

}  // namespace engine
