#pragma once
// The size of the screen the UI is laid out on.

#include <glm/glm.hpp>

namespace engine {

/// Screen width and height in pixels; the app sets them from its window, tests as they need.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  int width() const { return width_; }
  int height() const { return height_; }
  /// Width and height as a vector, pixels.
  glm::vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  /// Sets the size in pixels; a size that is not positive is refused with a log line and the
  /// screen keeps its size. Returns whether it was taken.
  bool setSize(int width, int height);

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
};

}  // namespace engine
