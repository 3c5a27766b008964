#pragma once
// Plays a script (PlayScript.h) on a running game, one frame at a time: before each frame it
// hands out the input its lines make; after each frame it reads the event lines the game
// printed, for the waits and the watches. The caller owns the loop (HeadlessRun, DesktopRun).
//
// Lines run in order; a line with a duration (walk, press, wait, turn, look, click, tap, wait
// until) holds the next one back until it is done. A line with a time waits for it. "wait
// until" reads the event lines in order: it looks from just after the line the last one found
// (or from the start), so it also finds a line printed while an earlier action ran, and two of
// them find two lines. "expect" watches only the lines printed after it. Turning and
// looking are steered by the main camera: the runner moves the mouse a little each frame and
// measures how far the view turned, so a script says degrees whatever the sensitivity is.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/EventLog.h"
#include "app/PlayInput.h"
#include "app/PlayScript.h"

namespace engine {
class Engine;
}

namespace app {

/// Runs one script; see the header comment.
class PlayRunner {
 public:
  /// Most degrees a turn or look moves the view in one frame.
  static constexpr double kMaxDegreesPerFrame = 6.0;
  /// A turn or look this close to its angle is done.
  static constexpr double kAngleTolerance = 0.05;
  /// Frames without any turning after which a turn fails and a look stops (at its limit).
  static constexpr int kStallFrames = 30;
  /// The finger id the script's taps use, apart from any recorded real finger.
  static constexpr std::int64_t kTapFinger = 1'000'000;

  explicit PlayRunner(PlayScript script);
  PlayRunner(const PlayRunner&) = delete;
  PlayRunner& operator=(const PlayRunner&) = delete;

  /// The input for frame `frame` (0-based, one after the other) of `engine`, whose input mapper
  /// has the pointer captured or not.
  FrameInput input(long frame, engine::Engine& engine, bool pointerCaptured);
  /// The event lines printed by frame `frame`, just run.
  void observe(long frame, const std::vector<EventLog::Event>& events);
  /// Ends the run after frame `frame` whatever the script says: a line or watch still open fails.
  void close(long frame);

  /// The file a "screenshot" line asked the next drawn frame to be saved to, once; empty when
  /// none did.
  std::string takeScreenshot() { return std::exchange(screenshot_, {}); }

  /// The script is done and every watch settled, or something failed.
  bool finished() const { return finished_ || !failure_.empty(); }
  /// What failed ("<file>:<line>: <the line>: <what happened>"), or empty.
  const std::string& failure() const { return failure_; }
  const PlayScript& script() const { return script_; }

 private:
  struct Watch {
    const play::Step* step;
    long deadline;                // frame by which it must be seen; -1: never ends (expect never)
    bool never;
    bool seen = false;
  };
  // The line in progress.
  struct Active {
    long start = 0;
    double turned = 0.0;          // turn, look: degrees so far
    double lastAngle = 0.0;
    double pixelsPerDegree = 0.0;
    double sentPixels = 0.0;      // moved in the frame before
    int stalled = 0;
    glm::vec2 at{0.0f};           // tap: where the finger came down
  };

  std::optional<long> startOf(const play::Step& step);
  bool advance(const play::Step& step, long frame, engine::Engine& engine);
  bool steer(const play::Step& step, bool yaw, double degrees, long frame, engine::Engine& engine);
  bool click(const play::Step& step, const play::Click& click, long frame, engine::Engine& engine);
  bool tap(const play::Step& step, const play::Tap& tap, long frame, engine::Engine& engine);
  bool seenSinceCursor(const std::string& text, bool wholeLine);
  bool watchMatches(const Watch& w, const std::string& line) const;
  void settleWatches(long frame);
  void emit(DesktopEvent event);
  void setCaptured(bool captured);
  void fail(const play::Step& step, const std::string& what);

  PlayScript script_;
  std::size_t next_ = 0;
  std::optional<Active> active_;
  long lastEnd_ = 0;
  std::vector<Watch> watches_;
  std::vector<std::string> seen_;  // every event line so far
  std::size_t cursor_ = 0;         // wait until looks from here on
  FrameInput out_;
  bool captured_ = false;
  glm::vec2 pointer_{640.0f, 360.0f};
  std::string screenshot_;         // asked for by a "screenshot" line, not yet taken
  bool ended_ = false;             // an "end" line ran
  bool finished_ = false;
  std::string failure_;
};

}  // namespace app
