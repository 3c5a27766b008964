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

/// The colour of an overlay's headings and notes.
inline constexpr glm::vec4 kOverlayAccent{1.0f, 0.86f, 0.6f, 1.0f};
/// Line height as a multiple of the font size.
inline constexpr float kOverlayLineSpacing = 1.45f;

/// The font size of overlay text on a `screen` pixel screen: a thirtieth of its height, so it
/// reads the same at every window size.
int overlayFontSize(glm::vec2 screen);

/// A one-line note in the middle of the top of the screen.
OverlayPanel layOutNote(std::string text, glm::vec2 screen);

}  // namespace app
