#pragma once
// SDL's events in the app's own terms (DesktopEvent.h).

#include <optional>

#include "app/DesktopEvent.h"

union SDL_Event;

namespace app {

/// The desktop event `event` stands for, or nullopt for one the game does not use (other keys,
/// key repeats, mouse events SDL makes from touches, window events).
std::optional<DesktopEvent> translateEvent(const SDL_Event& event);

}  // namespace app
