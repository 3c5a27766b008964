#pragma once
// Rectangles on the screen in pixels: retained UI measures from the bottom-left corner,
// immediate-mode calls lay out from the top-left corner.

#include <glm/glm.hpp>

#include "engine/ui/Screen.h"

namespace engine {

/// An axis-aligned screen rectangle in pixels, origin at the bottom-left corner of the screen:
/// x, y is its lower-left corner. Touches use the same origin.
struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// True when `point` (pixels) lies inside or on the edge.
  bool contains(glm::vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  bool operator==(const UiRect&) const = default;
};

/// A rectangle for immediate-mode calls, in pixels laid out as such code is written: x from the
/// left edge, y from the TOP edge down to the rectangle's upper side.
struct GuiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  /// The same rectangle measured from the bottom-left corner of `screen`.
  UiRect onScreen(const Screen& screen) const {
    return {x, static_cast<float>(screen.height()) - y - height, width, height};
  }
};

}  // namespace engine
