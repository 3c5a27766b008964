#pragma once
// The lines a run prints: a start line with the seed, one line per event the game posts, and
// an end line, each as eventLine() writes it. The window run keeps them for its recording and
// the headless run prints them; both keep them for a replay's check.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/EventLog.h"

namespace app {

struct GameSession;

/// Collects and prints the lines of one run of `game`.
class RunLog {
 public:
  /// Starts watching `game` (its first scene is loaded) and writes the start line; `out` may
  /// be nullptr to print nothing.
  RunLog(GameSession& game, std::ostream* out, std::uint64_t seed);

  /// After a frame: the events it raised, printed and kept.
  std::vector<EventLog::Event> frameDone();
  /// Writes the end line.
  void end();
  /// Every line so far, oldest first.
  const std::vector<std::string>& lines() const { return lines_; }
  /// The lines since the last call, for a recording.
  std::vector<std::string> takeNewLines();

 private:
  void write(const std::string& line);

  GameSession& game_;
  EventLog& log_;
  std::ostream* out_;
  std::vector<std::string> lines_;
  std::size_t handedOut_ = 0;
};

}  // namespace app
