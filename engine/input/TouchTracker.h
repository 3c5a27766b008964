#pragma once
// Turns the app's raw finger events into each frame's touch list.
//
// The app reports fingers coming down, moving, lifting and being cancelled between frames; the
// tracker queues them and, once per frame, replays the queue into one Touch per finger with its
// phase for this frame:
// - A finger that came down shows Began (at its latest position), even if it also moved.
// - A finger that lifted shows Ended (Cancelled when cancelled) for one frame, then is gone.
// - A finger that came down and lifted within one frame shows Began in that frame and Ended in
//   the next, so nobody misses a quick tap: code that reacts to Began sees it, and so does code
//   that reacts to Ended.
// - A finger id that comes down again before its last touch showed Ended waits for the next
//   frame, with every later event of that finger, so no touch is lost or merged.
// - Otherwise a finger shows Moved when its position changed since the last frame, else
//   Stationary.
//
// Tap counts: a press continues the previous tap run when the previous press was a tap (held
// at most kTapTime), was released at most kTapTime before this press, and lifted within
// kTapRadius of where this one comes down; any finger id counts. Times are the engine's
// unscaled clock at the frame that saw the event.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Touch.h"

namespace engine {

/// The raw event queue and the fingers it has produced; owned by Input.
class TouchTracker {
 public:
  /// Longest hold that still counts as a tap, and longest pause between taps of a run, seconds.
  static constexpr double kTapTime = 0.3;
  /// Farthest a tap may come down from where the previous one lifted, pixels.
  static constexpr float kTapRadius = 50.0f;

  /// App use: a finger came down at `position` (pixels, bottom-left origin).
  void down(int fingerId, glm::vec2 position);
  /// App use: a finger that is down moved to `position`.
  void move(int fingerId, glm::vec2 position);
  /// App use: a finger lifted at `position`.
  void up(int fingerId, glm::vec2 position);
  /// App use: the system took a finger away; it ends without counting as a tap.
  void cancel(int fingerId);

  /// Replays the queued events into this frame's touches; `now` is unscaled seconds.
  void beginFrame(double now);
  /// This frame's touches, in the order their fingers came down.
  const std::vector<Touch>& touches() const { return touches_; }

 private:
  enum class EventKind { Down, Move, Up, Cancel };
  struct Event {
    EventKind kind;
    int fingerId;
    glm::vec2 position;
  };
  /// A finger that is down or still has to show its end.
  struct Finger {
    Touch touch;
    glm::vec2 lastFramePosition{0.0f};
    double pressedAt = 0.0;
    bool beganThisFrame = false;
    std::optional<TouchPhase> end;  ///< Ended or Cancelled once it lifted
    bool endShown = false;
  };
  /// A released tap that a following press may continue.
  struct Tap {
    glm::vec2 position;
    double releasedAt;
    int count;
  };

  Finger* find(int fingerId);
  bool apply(const Event& event, double now);
  void press(const Event& event, double now);
  void lift(Finger& finger, const Event& event, double now);
  int tapCountFor(glm::vec2 position, double now);
  void showPhases();

  std::vector<Event> queue_;
  std::vector<Finger> fingers_;
  std::vector<Tap> taps_;
  std::vector<Touch> touches_;
};

}  // namespace engine
