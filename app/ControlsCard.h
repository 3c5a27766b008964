#pragma once
// The card of the desktop controls, shown over the game on the first start until the player
// moves or presses a key, and again with F1. It lives with the player's devices (GameTick.h),
// so a window run, a script and a replay show and hide it alike; it posts "controls card shown"
// and "controls card hidden" to the journal. Once put away on a first start, the preference
// kControlsCardSeenKey keeps it from showing by itself again.

#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "app/DesktopEvent.h"
#include "app/Overlay.h"

namespace engine {
class Engine;
}

namespace app {

/// Preference: 1 once the player has put the controls card away.
inline constexpr std::string_view kControlsCardSeenKey = "ControlsCardSeen";
/// The key that shows and hides the card.
inline constexpr Key kControlsCardKey = Key::F1;

/// One row of the card: what to do, and the controls that do it.
struct ControlsRow {
  std::string_view action;
  std::string_view controls;
};

/// The rows of the card, in the order they show.
std::span<const ControlsRow> controlsRows();

/// Lays the card out in the middle of a `screen` pixel screen, its text sized to the screen.
OverlayPanel layOutControlsCard(glm::vec2 screen);

/// Whether the card shows; fed every device event before the input mapper gets it.
class ControlsCard {
 public:
  /// Called before each frame's events: on the first call with the game scene active, shows
  /// the card unless the preferences say it was put away before.
  void begin(engine::Engine& engine);
  /// F1 shows or hides the card; while it shows, any other key, button, click, touch or stick
  /// movement hides it (and does what it does besides).
  void handle(const DesktopEvent& event, engine::Engine& engine);
  /// True while the card is on the screen.
  bool shown() const { return shown_; }

 private:
  void show(bool shown, engine::Engine& engine);

  bool begun_ = false;
  bool shown_ = false;
};

}  // namespace app
