#pragma once
// Reading a drawn frame back from GL and saving it as a PNG (stb_image_write), for screenshots.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace app {

/// An RGBA picture, 8 bits a channel, top row first.
struct FrameImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  /// The pixel at `x` from the left, `y` from the BOTTOM (as UI rectangles measure).
  glm::u8vec4 at(int x, int y) const;
};

/// Reads the `size` pixel frame from the current GL read buffer (the back buffer before a swap).
FrameImage captureFrame(glm::ivec2 size);

/// Writes `image` to `file` as a PNG; false with `error` saying why.
bool savePng(const FrameImage& image, const std::filesystem::path& file, std::string& error);

}  // namespace app
