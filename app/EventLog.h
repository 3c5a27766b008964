#pragma once
// What happens in a game, as lines a headless run prints: a scene load, a day title shown,
// Brekka's mode changing, a noise, a catch (docs/events.md lists them and who posts each).
//
// The game's components post their own events to the engine's journal; this log only takes the
// journal's entries, at the end of every frame, so it knows nothing of the game.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace app {

/// Collects the journal's entries for the headless run and play scripts; added to the engine
/// after the scene module, so a load's entries come with the frame of the load.
class EventLog : public engine::System {
 public:
  /// One event: when it was posted and what happened.
  struct Event {
    double time;       ///< game time in seconds (scaled)
    std::string what;  ///< e.g. "noise at (1.00, 0.00, 2.00)"
  };

  /// Takes the journal's new entries; entries the journal had to drop show as one event.
  void endFrame(engine::Engine& engine) override;
  /// The events collected since the last call, oldest first.
  std::vector<Event> take();

 private:
  std::vector<Event> events_;
  std::size_t dropped_ = 0;  // the journal's drop count when last taken
};

/// The line a headless run prints for an event: the time right-aligned in 8 columns with two
/// decimals, two spaces, then what happened ("    1.00  noise at ...").
std::string eventLine(double time, const std::string& what);

}  // namespace app
