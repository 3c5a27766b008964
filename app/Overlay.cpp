/*
 * Sizes overlay text and places a single note near the top of the screen.
 */
#include "app/Overlay.h"

#include <algorithm>
#include <utility>

namespace app {

int overlayFontSize(glm::vec2 screen) { return std::clamp(static_cast<int>(screen.y / 30.0f), 12, 40); }

OverlayPanel layOutNote(std::string text, glm::vec2 screen) {
  const int fontSize = overlayFontSize(screen);
  const float line = static_cast<float>(fontSize) * kOverlayLineSpacing;
  const float width = std::min(screen.x, static_cast<float>(fontSize) * 24.0f);
  OverlayPanel note;
  note.box = {(screen.x - width) * 0.5f, screen.y - 2.5f * line, width, 1.5f * line};
  note.lines.push_back({std::move(text), note.box, fontSize, engine::TextAlignment::MiddleCenter, kOverlayAccent});
  return note;
}

}  // namespace app
