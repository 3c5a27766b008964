#pragma once
// What the app draws over the game's own UI (the controls card, captions): panels of text lines
// laid out in screen pixels, so the layout is tested without a GL context.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace app {

/// One line of text in a box, pixels from the bottom-left corner of the screen.
struct OverlayLine {
  std::string text;
  engine::UiRect box;
  int fontSize = 20;  ///< pixels a line
  engine::TextAlignment alignment = engine::TextAlignment::MiddleLeft;
  glm::vec4 color{1.0f};
};

/// A filled rectangle with lines on it.
struct OverlayPanel {
  engine::UiRect box;
  glm::vec4 background{0.0f, 0.0f, 0.0f, 0.8f};
  std::vector<OverlayLine> lines;
};

/// Everything drawn over the game in one frame, bottom panel first.
using Overlay = std::vector<OverlayPanel>;

}  // namespace app
