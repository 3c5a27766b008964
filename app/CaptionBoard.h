#pragma once
// Captions of the sounds a player should know of (game/SoundCaptions.h), for players who cannot
// hear them: each shows as a short line at the bottom of the screen with the side it comes from
// ("a door shuts (left)") for kShowSeconds of game time; the same line again keeps it longer.
// Off by default; F2 or --captions switch them, and the preference kCaptionsKey keeps the
// choice. It lives with the player's devices (GameTick.h), so scripts and replays see the same
// captions: each new line is posted to the journal as "caption LINE", and a switch as
// "captions on" or "captions off".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/DesktopEvent.h"
#include "app/Overlay.h"
#include "game/PreferenceKeys.h"

namespace engine {
class Engine;
}

namespace app {

/// Preference: 1 while captions show.
inline constexpr std::string_view kCaptionsKey = brekka::kCaptionsKey;
/// The key that switches captions on and off.
inline constexpr Key kCaptionsToggleKey = Key::F2;

/// Where a sound at `sound` is heard by a listener at `ear` facing `forward` with `right` to
/// its right: "ahead", "behind", "left" or "right"; empty within a metre, where no side counts.
std::string_view sideOf(glm::vec3 sound, glm::vec3 ear, glm::vec3 forward, glm::vec3 right);

/// Lays `lines` out from the bottom of a `screen` pixel screen up, the newest lowest.
OverlayPanel layOutCaptions(const std::vector<std::string>& lines, glm::vec2 screen);

/// The captions on the screen, fed the devices' events and the sounds each tick began.
class CaptionBoard {
 public:
  /// Game seconds a caption stays after its sound last began.
  static constexpr double kShowSeconds = 3.0;
  /// Lines shown at once; an older one gives way.
  static constexpr std::size_t kMostShown = 4;

  /// F2 switches captions on or off.
  void handle(const DesktopEvent& event, engine::Engine& engine);
  /// After a tick's frames: the sounds begun since the last call, captioned while captions are
  /// on; captions past their time go.
  void update(engine::Engine& engine);
  /// The lines shown now, oldest first.
  std::vector<std::string> lines() const;

 private:
  struct Shown {
    std::string line;
    double until;
  };
  void add(std::string line, engine::Engine& engine);

  std::vector<Shown> shown_;
};

}  // namespace app
