/*
 * Turns the argument list into an Options value or one error message. Each argument is matched in
 * turn, and those that take a value consume the next argument too. Rules about combinations are
 * checked once the whole list is read, so the order of the options does not matter to them.
 */
#include "app/Options.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <random>

namespace app {
namespace {

// Reads a whole string as a number; trailing text makes it invalid.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
  // On failure or trailing text the result is false, and out may already hold the digits read:
  // "12x" stores 12 and still fails. Callers therefore parse into a local and copy it only on
  // success.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Returns the error message, or an empty string on success. Any flag other than --seconds is read
// as the seed, so a new flag with a value needs its own branch here.
std::string parseValue(const std::string& flag, const std::string& value, Options& options) {
  if (flag == "--seconds") {
    double seconds = 0;
    // The text "inf" and "nan" parse as doubles, and a NaN passes the comparison with zero, so
    // finiteness is tested separately.
    if (!parseNumber(value, seconds) || !std::isfinite(seconds) || seconds <= 0) {
      return "--seconds needs a positive number of seconds, got \"" + value + "\"";
    }
    options.seconds = seconds;
    options.secondsGiven = true;
  } else {
    std::uint64_t seed = 0;
    // Reading into an unsigned type rejects a minus sign, and a number above the 64-bit limit
    // comes back as an error, not wrapped round.
    if (!parseNumber(value, seed)) {
      return "--seed needs a whole number from 0 to 18446744073709551615, got \"" + value + "\"";
    }
    options.seed = seed;
    options.seedGiven = true;
  }
  return {};
}

// Options that cannot go together; empty when these can.
std::string conflicts(const Options& o) {
  if (!o.play.empty() && !o.replay.empty()) return "--play and --replay cannot be used together";
  if (!o.record.empty() && o.headless) return "--record records a window run; it cannot be used with --headless";
  if (!o.replay.empty() && o.seedGiven) return "--replay plays a recording with the seed it was made with; leave out --seed";
  // A cap on the time needs something that can end by itself: a headless run, a play script or a
  // recording.
  if (o.secondsGiven && !o.headless && o.play.empty() && o.replay.empty()) {
    return "--seconds limits a headless run or a script; a game in a window runs until its window is closed";
  }
  return {};
}

// Gives the field to fill, or nullptr when the flag takes no path, which lets the parser go on to
// its other cases.
std::filesystem::path* pathOption(const std::string& flag, Options& options) {
  if (flag == "--content") return &options.content;
  if (flag == "--play") return &options.play;
  if (flag == "--replay") return &options.replay;
  if (flag == "--record") return &options.record;
  return nullptr;
}

}  // namespace

ParseResult parseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after the help flag, so a bad argument later in the list still gives an
      // error.
      options.help = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--captions") {
      options.captions = true;
    } else if (std::filesystem::path* path = pathOption(arg, options)) {
      // The next argument is taken as it stands, even when it looks like an option: "--play
      // --headless" names a script file called "--headless".
      if (i + 1 >= args.size()) return {std::nullopt, arg + (arg == "--content" ? " needs a folder" : " needs a file")};
      *path = args[++i];
    } else if (arg == "--seconds" || arg == "--seed") {
      if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
      std::string error = parseValue(arg, args[++i], options);
      if (!error.empty()) return {std::nullopt, error};
    } else {
      return {std::nullopt, "unknown option \"" + arg + "\""};
    }
  }
  if (std::string error = conflicts(options); !error.empty()) return {std::nullopt, error};
  return {options, {}};
}

std::uint64_t freshSeed() {
  std::random_device device;
  auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // One random draw fills the high 32 bits and another the low ones; the clock is mixed in so that
  // runs differ even if the device repeats its numbers. The remainder keeps the result below 10^9.
  return ((static_cast<std::uint64_t>(device()) << 32) ^ device() ^ ticks) % 1'000'000'000;
}

std::string usage() {
  return "usage: brekka [--headless] [--seconds N] [--seed N] [--content DIR] [--captions]\n"
         "              [--play FILE | --replay FILE] [--record FILE] [--help]\n"
         "  --headless     run the game without a window or sound device\n"
         "  --seconds N    with --headless: run N seconds of game time, then exit (default 60);\n"
         "                 with a script: stop it after N seconds at the most (a game in a\n"
         "                 window without a script runs until its window is closed)\n"
         "  --seed N       seed the random source, for repeatable runs (default: a new seed\n"
         "                 each run, printed on the start line)\n"
         "  --content DIR  read scenes and assets from DIR instead of the game's content folder\n"
         "  --captions     show captions of the important sounds (F2 switches them; the choice\n"
         "                 is kept)\n"
         "  --play FILE    drive the game with a play script; exit 1 when one of its\n"
         "                 expectations fails (docs/play-scripts.md)\n"
         "  --replay FILE  play a recording back and check that the game shows the events it saw\n"
         "  --record FILE  in the window: write what the player does to FILE, to replay it\n"
         "  --help         print this text\n"
         "The game starts on the game scene \"Scene\" of the build list (scenes/build.json), or on\n"
         "the list's first scene when it has no \"Scene\".\n";
}

}  // namespace app
