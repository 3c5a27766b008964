#pragma once
// GL textures of the engine's image assets (material textures and UI pictures), read from their
// picture files (stb_image) the first time one is drawn. Needs a current GL context.

#include <map>
#include <string>

namespace engine {
class Asset;
}

namespace app {

/// The pictures on the GPU, by file.
class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The GL texture of `asset` when it is an engine::ImageFile (a Texture or a Picture) with a
  /// readable picture file;
  /// 0 otherwise (the caller draws plain colour). A file that cannot be read logs one line,
  /// once.
  unsigned find(const engine::Asset* asset);

 private:
  std::map<std::string, unsigned> textures_;  // by file; 0 for a file that failed
};

}  // namespace app
