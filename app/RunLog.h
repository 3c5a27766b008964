#pragma once
// The lines a run prints: a start line with the seed, one line per event the game posts, and
// an end line, each as eventLine() writes it. Each line goes to the run's sinks: the terminal,
// a recording (as a "#>" comment), and the lines a replay compares with its recording.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/EventLog.h"

namespace app {

struct GameSession;
class InputRecording;

/// Where a run's lines go; each may be left out.
struct RunLogSinks {
  std::ostream* out = nullptr;
  InputRecording* recording = nullptr;
  std::vector<std::string>* kept = nullptr;  ///< every line, for a replay's check
};

/// Collects the lines of one run of `game` and hands each to the sinks.
class RunLog {
 public:
  /// Starts watching `game` (its first scene is loaded) and writes the start line.
  RunLog(GameSession& game, RunLogSinks sinks, std::uint64_t seed);

  /// After a frame: the events it raised, written out.
  std::vector<EventLog::Event> frameDone();
  /// Writes the end line.
  void end();

 private:
  void write(const std::string& line);

  GameSession& game_;
  EventLog& log_;
  RunLogSinks sinks_;
};

}  // namespace app
