/*
 * Copies the pixels just drawn out of GL, turns them the right way up and writes them as a PNG.
 */
#include "app/FrameCapture.h"

#include <cstring>

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

namespace app {

// The caller must keep x and y inside the picture. Since y counts from the bottom, y 0 in a
// picture 3 high reads stored row 2.
glm::u8vec4 FrameImage::at(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

FrameImage captureFrame(glm::ivec2 size) {
  FrameImage image{size.x, size.y, {}};
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  std::vector<std::uint8_t> bottomUp(row * size.y);
  // Rows come without padding, matching the size of the buffer; the setting stays in the GL
  // context afterwards.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL reads from the bottom row up; pictures store the top row first.
  image.rgba.resize(bottomUp.size());
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(image.rgba.data() + row * y, bottomUp.data() + row * (size.y - 1 - y), row);
  }
  return image;
}

bool savePng(const FrameImage& image, const std::filesystem::path& file, std::string& error) {
  if (image.width <= 0 || image.height <= 0) {
    error = "cannot save an empty frame to " + file.string();
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace app
