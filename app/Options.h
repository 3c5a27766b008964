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
  std::uint64_t seed = 0x5eed;
  std::filesystem::path content;  ///< content folder; empty means the built-in default
};

/// The outcome of parsing: options, or the message that says what was wrong.
struct ParseResult {
  std::optional<Options> options;
  std::string error;
};

/// Parses the arguments after the program name.
ParseResult parseOptions(const std::vector<std::string>& args);

/// The usage text printed by --help and after a bad argument.
std::string usage();

}  // namespace app
