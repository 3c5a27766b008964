#pragma once
// Pictures: what a UI image shows as its sprite, named by scene files ("sprite": "<name>") and
// read from <content>/pictures/<name>.png (or another format ImageFile lists).

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/ImageFile.h"

namespace engine {

/// A picture a UI image shows. An asset of kind "picture".
class Picture : public ImageFile {
 public:
  static constexpr std::string_view kKind = "picture";

  /// A picture named `name` whose pixels are in `file` ("" for one made in code).
  explicit Picture(std::string name, std::filesystem::path file = {}) : ImageFile(std::move(name), std::move(file)) {}
  std::string_view kind() const override { return kKind; }

  /// A loader for the "picture" kind: the picture "<name>" is the first of "<folder>/<name>"
  /// with ImageFile::kExtensions that exists.
  static AssetLibrary::Loader fileLoader(std::filesystem::path folder);
};

}  // namespace engine
