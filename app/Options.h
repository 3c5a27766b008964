#pragma once
// Command-line options of the brekka executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the player asked for on the command line.
struct Options {
  bool headless = false;
  bool help = false;
  double seconds = 60.0;      ///< game time to run headless
  bool secondsGiven = false;  ///< --seconds was given (with a script it caps the run)
  std::uint64_t seed = 0x5eed;
  bool seedGiven = false;     ///< --seed was given (it wins over a play script's seed)
  bool captions = false;      ///< --captions: switch the sound captions on (kept in the preferences)
  std::filesystem::path content;  ///< content folder; empty means the built-in default
  std::string startScene;         ///< a play script's "start": the scene to start on; empty for startingScene()
  std::filesystem::path play;     ///< --play: a play script to run; empty for none
  std::filesystem::path replay;   ///< --replay: a recording to play back; empty for none
  std::filesystem::path record;   ///< --record: where the window run writes its recording
};

/// The outcome of parsing: options, or the message that says what was wrong.
struct ParseResult {
  std::optional<Options> options;
  std::string error;
};

/// Parses the arguments after the program name.
ParseResult parseOptions(const std::vector<std::string>& args);

/// A seed for a new game, different from run to run (below 10^9, so it is short to type).
std::uint64_t freshSeed();

/// The usage text printed by --help and after a bad argument.
std::string usage();

}  // namespace app
