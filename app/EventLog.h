#pragma once
// What happens in a game, as lines a headless run prints: a day title shown, Brekka's mode
// changing, a noise, a catch, a scene load.
//
// The game knows nothing of this log. Once a frame, after the frame's game logic (the module's
// late update, before the end of the frame where scene loads happen), it reads the public state
// of the game's components and reports what changed since the last frame; a scene load starts
// it afresh on the new scene. It keeps values and object ids between frames, never pointers, so
// objects may come and go freely.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace brekka {
class EnemyAIBrekka;
class startNewDay;
}

namespace app {

/// Brekka's mode as her brain's flags show it, one word and a detail: "off" (the brain is not
/// running), "down arrow|shotgun|sauna", "catch", "stopped" (the player is caught or dead),
/// "look-under-bed", "chase", "search", "investigate" (walking to a noise), "trap" (dropping a
/// bear trap), "locked-door", "door", "wait <target>", "patrol <target>" (the target's object
/// name, left out while she has none).
std::string brekkaMode(const brekka::EnemyAIBrekka& brain);

/// Watches a running game and collects its events; added to the engine after the scene module.
class EventLog : public engine::System {
 public:
  /// One event: when it was seen and what happened.
  struct Event {
    double time;       ///< game time in seconds (scaled)
    std::string what;  ///< e.g. "noise at (1.00, 0.00, 2.00)"
  };

  /// Reads the game's state and records what changed.
  void lateUpdate(engine::Engine& engine) override;
  /// Records a scene load at `time` and forgets the old scene's state; the scene module's
  /// onSceneLoaded calls it.
  void sceneLoaded(double time, const std::string& name);
  /// The events recorded since the last call, oldest first.
  std::vector<Event> take();

 private:
  void add(double time, std::string what);
  void watchTitles(double time, const brekka::startNewDay& days);
  void watchBrekka(double time, const brekka::EnemyAIBrekka* brain);
  void watchNoise(double time, engine::Engine& engine);

  std::vector<Event> events_;
  std::string mode_;                   // Brekka's last mode; empty before the first look
  std::uint64_t marker_ = 0;           // id of the last noise marker seen, 0 for none
  std::map<int, bool> titleShown_;     // day title (by day) shown in the last look
  bool taken_ = false;                 // the player was held by Brekka in the last look
  bool underBed_ = false;              // she was looking under a bed in the last look
  bool fellDead_ = false;              // the player had died by falling in the last look
};

/// The line a headless run prints for an event: the time right-aligned in 8 columns with two
/// decimals, two spaces, then what happened ("    1.00  noise at ...").
std::string eventLine(double time, const std::string& what);

}  // namespace app
