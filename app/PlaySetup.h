#pragma once
// How a run starts when a play script or a recording drives it: the script read and checked
// before the game starts, the seed it runs with, the screen it lays out on and the preferences
// it starts from (kept in memory, so a script never changes a player's settings).

#include <memory>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/Options.h"
#include "app/PlayRunner.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/Preferences.h"

namespace app {

/// What a run plays.
struct PlaySetup {
  /// The options the game starts with; the seed is the one the run uses.
  Options options;
  /// The script's runner; nullptr when the player plays.
  std::unique_ptr<PlayRunner> runner;
  /// The script is a recording (--replay): the event lines it saw are checked.
  bool replay = false;
  /// The screen the game lays out on, from the script; nullopt: the window's own.
  std::optional<glm::ivec2> screen;
  /// Set when a script runs: the preferences the game starts from, kept in memory.
  std::optional<engine::MemoryPreferences::Entries> prefs;
};

/// Reads the script that --play or --replay names. A script's seed counts unless --seed was
/// given (a recording's always counts). nullopt with `error` ("<file>:<line>: ...") for a
/// script that cannot be read or parsed.
std::optional<PlaySetup> setUpPlay(const Options& options, std::string& error);

/// Every value of a preferences store the game knows how to list (memory and file stores).
engine::MemoryPreferences::Entries preferenceEntries(const engine::Preferences& preferences);

/// The end of a scripted run, window or headless: writes to `err` why the script failed, or
/// where a replay's `printed` lines differ from its recording's; returns 1 then, else 0. A run
/// without a script passes.
int playVerdict(const PlaySetup& setup, const std::vector<std::string>& printed, std::ostream& err);

}  // namespace app
