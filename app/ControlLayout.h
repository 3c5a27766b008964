#pragma once
// Where the on-screen controls are this frame, as the input mapper needs them: the screen size,
// the movement stick and the bound buttons that are shown.

#include <map>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"

namespace engine {
class Engine;
}

namespace app {

/// A snapshot of the on-screen controls, pixels from the bottom-left corner of the screen.
struct ControlLayout {
  /// The screen (window) size, pixels.
  glm::vec2 screen{1280.0f, 720.0f};
  /// The first enabled, shown stick that feeds an axis; nullopt when none is shown.
  std::optional<engine::UiRect> movementStick;
  /// The screen rectangles of the bound buttons that are shown, by object name.
  std::map<std::string, engine::UiRect, std::less<>> buttons;

  /// The rectangle of the shown button `object`, or nullptr.
  const engine::UiRect* button(std::string_view object) const;
};

/// Reads the layout from the running game: the screen size of its UiSystem, the first enabled
/// stick of its Input module with an axis set, and the UiImage of every bound button whose
/// object is active. Called before each frame of a window or headless run.
ControlLayout readControlLayout(engine::Engine& engine);

}  // namespace app
