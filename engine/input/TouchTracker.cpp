/*
 * Queues raw finger events and replays them once per frame into a list of touches. beginFrame
 * first drops fingers whose end was shown, then applies the events in order, keeping those that
 * must wait, and last derives the phases. A finger therefore stays in fingers_ after it lifts,
 * until a frame has shown its end. Short presses leave a record in taps_, which later presses read
 * for their tap count.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Frame times are sums of float frame lengths; a pause of exactly the limit must not miss by ulps.
constexpr double kTimeSlack = 1e-6;

void reject(const char* what, int fingerId) {
  logLine("input", "finger " + std::to_string(fingerId) + " " + what + "; the event is ignored");
}

}  // namespace

void TouchTracker::down(int fingerId, glm::vec2 position) {
  queue_.push_back({EventKind::Down, fingerId, position});
}

void TouchTracker::move(int fingerId, glm::vec2 position) {
  queue_.push_back({EventKind::Move, fingerId, position});
}

void TouchTracker::up(int fingerId, glm::vec2 position) {
  queue_.push_back({EventKind::Up, fingerId, position});
}

void TouchTracker::cancel(int fingerId) { queue_.push_back({EventKind::Cancel, fingerId, {}}); }

TouchTracker::Finger* TouchTracker::find(int fingerId) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [fingerId](const Finger& f) { return f.touch.fingerId == fingerId; });
  return it == fingers_.end() ? nullptr : &*it;
}

void TouchTracker::beginFrame(double now) {
  // Must come before the replay: a waiting press with the same id is refused for as long as the
  // old finger is still listed.
  std::erase_if(fingers_, [](const Finger& f) { return f.endShown; });
  for (Finger& f : fingers_) {
    // Taken before the replay, so the difference afterwards covers all of this frame's moves.
    f.lastFramePosition = f.touch.position;
    f.beganThisFrame = false;
  }
  std::erase_if(taps_, [now](const Tap& t) { return now - t.releasedAt > kTapTime + kTimeSlack; });

  // A finger whose event has to wait holds back all its later events too, to keep their order.
  std::vector<Event> waiting;
  std::set<int> heldBack;
  for (const Event& e : queue_) {
    // With down, up, down, up queued for one finger, the second down has to wait, and the up after
    // it must wait too or it would be rejected as a lift without a press.
    if (heldBack.contains(e.fingerId) || !apply(e, now)) {
      heldBack.insert(e.fingerId);
      waiting.push_back(e);
    }
  }
  queue_ = std::move(waiting);
  showPhases();
}

// Returns false only to make the event wait; a rejected event returns true, so it is logged once
// and dropped.
bool TouchTracker::apply(const Event& event, double now) {
  Finger* finger = find(event.fingerId);
  switch (event.kind) {
    case EventKind::Down:
      if (finger && finger->end) return false;  // its last touch must show its end first
      if (finger) {
        reject("came down while already down", event.fingerId);
        return true;
      }
      press(event, now);
      return true;
    case EventKind::Move:
      if (!finger || finger->end) reject("moved while not down", event.fingerId);
      else finger->touch.position = event.position;
      return true;
    case EventKind::Up:
    case EventKind::Cancel:
      if (!finger || finger->end) reject("lifted while not down", event.fingerId);
      else lift(*finger, event, now);
      return true;
  }
  return true;
}

void TouchTracker::press(const Event& event, double now) {
  Finger finger;
  finger.touch.fingerId = event.fingerId;
  finger.touch.position = event.position;
  finger.touch.startPosition = event.position;
  finger.touch.tapCount = tapCountFor(event.position, now);
  finger.lastFramePosition = event.position;
  finger.pressedAt = now;
  finger.beganThisFrame = true;
  fingers_.push_back(finger);
}

void TouchTracker::lift(Finger& finger, const Event& event, double now) {
  if (event.kind == EventKind::Cancel) {
    finger.end = TouchPhase::Cancelled;
    return;
  }
  finger.end = TouchPhase::Ended;
  finger.touch.position = event.position;
  // A press at 1.0 s lifted at 1.3 s is still a tap; lifted at 1.4 s it leaves no record, and the
  // next press finds no run to continue here.
  if (now - finger.pressedAt <= kTapTime + kTimeSlack) {
    taps_.push_back({event.position, now, finger.touch.tapCount});
  }
}

int TouchTracker::tapCountFor(glm::vec2 position, double now) {
  // The newest tap near enough continues its run.
  for (auto it = taps_.rbegin(); it != taps_.rend(); ++it) {
    if (now - it->releasedAt <= kTapTime + kTimeSlack && glm::distance(it->position, position) <= kTapRadius) {
      // A double tap's second press finds count 1 and gets 2; its own release then stores 2 for a
      // third.
      return it->count + 1;
    }
  }
  return 1;
}

void TouchTracker::showPhases() {
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch& t = f.touch;
    t.deltaPosition = t.position - f.lastFramePosition;
    // Tested before the end, so a finger pressed and lifted in one frame keeps endShown false and
    // shows its end in the next.
    if (f.beganThisFrame) {
      t.phase = TouchPhase::Began;
      t.deltaPosition = glm::vec2(0.0f);
    } else if (f.end) {
      t.phase = *f.end;
      f.endShown = true;
    } else {
      t.phase = t.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    touches_.push_back(t);
  }
}

}  // namespace engine
