#pragma once
// Assets whose pixels are in a picture file under the content folder: textures that materials
// draw with and the pictures UI images show. Headless, one is its name and its file; the drawing
// backend reads the pixels when it first draws it.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

/// A named picture file; Texture and Picture are its two kinds.
class ImageFile : public Asset {
 public:
  /// The picture formats the drawing backend reads, in the order a loader looks for them.
  static constexpr std::string_view kExtensions[] = {".png", ".jpg", ".jpeg", ".tga", ".bmp"};

  /// An image named `name` whose pixels are in `file` ("" for one made in code).
  ImageFile(std::string name, std::filesystem::path file) : Asset(std::move(name)), file_(std::move(file)) {}

  /// The picture file the pixels come from; empty for an image made in code.
  const std::filesystem::path& file() const { return file_; }

  /// The first of "<folder>/<name>" with kExtensions that exists. Empty, with `error` naming
  /// `kind`, the name and the folder, for a name with folders in it, no such file, or one that
  /// is not a regular file or cannot be read (opened as a ContentFile). Loaders call it.
  static std::filesystem::path findFile(const std::filesystem::path& folder, std::string_view name,
                                        std::string_view kind, std::string& error);

 private:
  std::filesystem::path file_;
};

}  // namespace engine
