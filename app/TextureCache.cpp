/*
 * Loads an image file into a mipmapped GL texture at its first lookup and hands out the stored id
 * from then on. find() keys the map by path, so assets that name the same file share one texture.
 * The cache owns the ids, and its destructor needs the GL context still current to delete them.
 */
#include "app/TextureCache.h"

#include <epoxy/gl.h>
#include <stb/stb_image.h>

#include "engine/core/Log.h"
#include "engine/assets/ImageFile.h"

namespace app {
namespace {

unsigned load(const engine::ImageFile& texture) {
  const std::string file = texture.file().string();
  // GL's texture rows go bottom-up; pictures are stored top-down.
  stbi_set_flip_vertically_on_load(1);
  int width = 0, height = 0, channels = 0;
  // Asking for four channels makes stb_image convert grey and RGB files, so the data fits the
  // GL_RGBA upload below.
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    engine::logLine("render", std::string(texture.kind()) + " \"" + texture.name() + "\": cannot read " + file + " (" +
                                  stbi_failure_reason() + "); drawn as plain colour");
    return 0;
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  stbi_image_free(pixels);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Repeat, so a texture offset scrolls the picture around the surface.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return id;
}

}  // namespace

TextureCache::~TextureCache() {
  for (auto& [file, id] : textures_) {
    if (id) glDeleteTextures(1, &id);
  }
}

unsigned TextureCache::find(const engine::Asset* asset) {
  const auto* texture = dynamic_cast<const engine::ImageFile*>(asset);
  if (!texture || texture->file().empty()) return 0;
  auto [it, added] = textures_.try_emplace(texture->file().string(), 0u);
  // A failed load leaves its 0 in the map, so the file is not tried again.
  if (added) it->second = load(*texture);
  return it->second;
}

}  // namespace app
