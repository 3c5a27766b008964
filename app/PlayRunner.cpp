/*
 * Plays a script against the running game, one frame at a time. Each call for input starts and
 * advances script lines until one has to wait, and returns the events they produced; observed
 * event lines then feed the waits and expectations. Expectations run beside the script as watches,
 * so a line that sets one up ends at once. Watches keep pointers into the script's steps, so that
 * list must not change during a run. The first failure is kept as the result, and the run finishes
 * once the lines are done and every expected event has come.
 */
#include "app/PlayRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/MainCamera.h"
#include "app/Overloaded.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

using namespace play;

long framesOf(double seconds) { return frameAt(seconds); }

// The earliest created object of that name that stands switched off (lookups by name see only
// active ones).
engine::SceneObject* hiddenObject(const engine::Scene& scene, const std::string& name) {
  for (const auto& object : scene.objects()) {
    if (!object->destroyed() && !object->activeSelf() && object->name() == name) return object.get();
  }
  return nullptr;
}

std::string clockText(long frame) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", static_cast<double>(frame) / kScriptFramesPerSecond);
  return text;
}

// The main camera's heading (degrees, toward +x positive) or pitch (degrees, up positive).
std::optional<double> viewAngle(engine::Engine& engine, bool yaw) {
  const auto* world = engine.system<engine::RenderWorld>();
  const engine::Camera* camera = world ? mainCamera(*world) : nullptr;
  if (!camera) return std::nullopt;
  glm::vec3 f = camera->transform().forward();
  // Facing +z is heading 0 and facing +x is 90. The clamp keeps a forward vector that rounding
  // made slightly longer than 1 from giving NaN.
  double radians = yaw ? std::atan2(f.x, f.z) : std::asin(std::clamp(f.y, -1.0f, 1.0f));
  return radians * 180.0 / 3.14159265358979323846;
}

// Brings a difference of headings to the short way round: from 179 to -179 is -358, which becomes
// 2.
double wrapDegrees(double degrees) {
  while (degrees > 180.0) degrees -= 360.0;
  while (degrees < -180.0) degrees += 360.0;
  return degrees;
}

glm::vec2 screenSize(engine::Engine& engine) {
  const auto* ui = engine.system<engine::UiSystem>();
  return ui ? ui->screen().size() : glm::vec2(1280.0f, 720.0f);
}

// The screen rectangle of the shown on-screen image of object `name`, or nullptr.
const engine::UiImage* shownImage(engine::Engine& engine, const std::string& name) {
  engine::SceneObject* object = engine.scene().find(name);
  const engine::UiImage* image = object ? object->getComponentInChildren<engine::UiImage>() : nullptr;
  return image && image->isActiveAndEnabled() ? image : nullptr;
}

}  // namespace

PlayRunner::PlayRunner(PlayScript script) : script_(std::move(script)) {}

// Several lines may start and end within one frame; the loop stops at the first that is not due or
// not done.
FrameInput PlayRunner::input(long frame, engine::Engine& engine, bool pointerCaptured) {
  // The previous call moved this vector out, so it is cleared to a known state before use.
  out_.clear();
  captured_ = pointerCaptured;
  while (!finished() && next_ < script_.steps.size()) {
    const Step& step = script_.steps[next_];
    if (!active_) {
      std::optional<long> start = startOf(step);
      if (!start || frame < *start) break;
      // The line's own clock runs from the frame it really starts on, which may be later than its
      // scheduled one.
      active_ = Active{frame};
    }
    if (!advance(step, frame, engine)) break;
    // The end of this line is the base from which the next line's delay is counted.
    lastEnd_ = frame;
    active_.reset();
    ++next_;
    // Closing also moves the position to the end of the script, so lines after the end action are
    // not run.
    if (ended_) close(frame);
  }
  settleWatches(frame);
  return std::move(out_);
}

// The frame on which a line is due, worked out afresh while the line waits. A fixed time equal to
// the last line's end is accepted; an earlier one fails the script and gives no start.
std::optional<long> PlayRunner::startOf(const Step& step) {
  return std::visit(Overloaded{
                        [&](const AfterLast&) -> std::optional<long> { return lastEnd_; },
                        [&](const Delay& d) -> std::optional<long> { return lastEnd_ + framesOf(d.seconds); },
                        [&](const At& at) -> std::optional<long> {
                          long frame = framesOf(at.seconds);
                          if (frame >= lastEnd_) return frame;
                          fail(step, "its time comes before the line above ended, at " + clockText(lastEnd_));
                          return std::nullopt;
                        },
                    },
                    step.timing);
}

// Runs the active line for this frame; true once it is done.
bool PlayRunner::advance(const Step& step, long frame, engine::Engine& engine) {
  const long start = active_->start;
  // The one-shot actions use the comma operator: the event is sent, then true ends the line in the
  // same frame.
  return std::visit(
      Overloaded{
          [&](const KeyAction& a) { return emit(KeyEvent{a.key, a.down}), true; },
          [&](const PadAction& a) { return emit(PadButtonEvent{a.button, a.down}), true; },
          [&](const MouseButtonAction& a) { return emit(MouseButton{a.position, a.down}), true; },
          [&](const StickAction& a) { return emit(PadStickMotion{a.stick, a.value}), true; },
          [&](const MouseMove& a) {
            pointer_ += a.delta;
            return emit(MouseMotion{pointer_, a.delta}), true;
          },
          [&](const PointerMove& a) {
            // A delta given in the script wins over the distance between the two positions, so
            // position and motion can be set apart from each other.
            glm::vec2 delta = a.delta.value_or(a.position - pointer_);
            pointer_ = a.position;
            return emit(MouseMotion{pointer_, delta}), true;
          },
          [&](const FingerAction& a) { return emit(FingerEvent{a.finger, a.phase, a.position}), true; },
          [&](const FocusLostAction&) { return emit(FocusLost{}), true; },
          [&](const CaptureAction& a) { return emit(PointerCaptureSet{a.captured}), true; },
          [&](const ScreenAction& a) { return out_.push_back(ScreenSize{a.size}), true; },
          [&](const NetworkAction& a) { return out_.push_back(NetworkState{a.reachability}), true; },
          [&](const Walk& a) {
            bool done = frame >= start + framesOf(a.seconds);
            if (frame == start || done) {
              // Keys go down on the first frame and up on the last. When both are the same frame,
              // this loop presses and the inner one releases, so no key stays held.
              for (Key key : a.keys) emit(KeyEvent{key, frame == start});
              if (frame == start && done) {
                for (Key key : a.keys) emit(KeyEvent{key, false});
              }
            }
            return done;
          },
          [&](const Press& a) {
            bool done = frame >= start + framesOf(a.seconds);
            auto send = [&](bool down) {
              if (const Key* key = std::get_if<Key>(&a.control)) emit(KeyEvent{*key, down});
              else emit(PadButtonEvent{std::get<PadButton>(a.control), down});
            };
            if (frame == start) send(true);
            if (done) send(false);
            return done;
          },
          [&](const Turn& a) { return steer(step, true, a.degrees, frame, engine); },
          [&](const Look& a) { return steer(step, false, a.degrees, frame, engine); },
          [&](const Click& a) { return click(step, a, frame, engine); },
          [&](const Tap& a) { return tap(step, a, frame, engine); },
          [&](const Wait& a) { return frame >= start + framesOf(a.seconds); },
          [&](const WaitUntil& a) {
            // Looks first and checks the deadline after, so an event already seen by the last
            // frame still counts. Events from before this line started count too, if they lie
            // after the cursor.
            if (seenSinceCursor(a.text, a.wholeLine)) return true;
            if (frame >= start + framesOf(a.within)) fail(step, "not seen by " + clockText(frame));
            return false;
          },
          [&](const Expect& a) {
            watches_.push_back({&step, frame + framesOf(a.within), false});
            return true;
          },
          [&](const ExpectNever& a) {
            // A deadline of -1 means the event must stay away for the rest of the run.
            watches_.push_back({&step, a.seconds ? frame + framesOf(*a.seconds) : -1, true});
            return true;
          },
          [&](const Screenshot& a) {
            screenshot_ = a.file;
            return true;
          },
          [&](const Disable& a) {
            engine::SceneObject* object = engine.scene().find(a.name);
            if (!object) fail(step, "no active object named \"" + a.name + "\"");
            else object->setActive(false);
            return true;
          },
          [&](const Enable& a) {
            // The ordinary lookup finds only active objects, so one switched off needs its own
            // search.
            engine::SceneObject* object = hiddenObject(engine.scene(), a.name);
            if (!object) fail(step, "no hidden object named \"" + a.name + "\"");
            else object->setActive(true);
            return true;
          },
          [&](const Put& a) {
            engine::SceneObject* object = engine.scene().find(a.name);
            if (!object) {
              fail(step, "no active object named \"" + a.name + "\"");
              return true;
            }
            object->transform().setPosition(a.position);
            if (a.facing) {
              // Replaces the whole rotation: the object ends up upright, with only the heading
              // set.
              object->transform().setRotation(engine::fromEuler({0.0f, static_cast<float>(*a.facing), 0.0f}));
            }
            return true;
          },
          [&](const End&) {
            ended_ = true;
            return true;
          },
      },
      step.action);
}

// Moves the mouse toward `degrees` of turning (yaw) or looking (pitch), measuring the view.
bool PlayRunner::steer(const Step& step, bool yaw, double degrees, long frame, engine::Engine& engine) {
  // A feedback loop: each frame measures how far the view moved, corrects the pixels sent for each
  // degree, and sends motion for what remains. The line ends when the rest is within the tolerance
  // or the view has stopped responding.
  Active& a = *active_;
  std::optional<double> angle = viewAngle(engine, yaw);
  if (!angle) {
    fail(step, "no main camera to turn");
    return false;
  }
  if (frame == a.start) {
    setCaptured(true);
    // One screen width turns half a turn at the default sensitivity; measuring corrects it.
    a.pixelsPerDegree = (yaw ? 1.0 : -1.0) * screenSize(engine).x / 180.0;
  } else {
    // The heading is wrapped because it jumps at 180 degrees; pitch stays between -90 and 90.
    // Summing the small moves lets a turn go beyond half a circle, such as 270 degrees.
    double moved = yaw ? wrapDegrees(*angle - a.lastAngle) : *angle - a.lastAngle;
    a.turned += moved;
    // Tiny movements are left out, since dividing by them would give a wild scale. If 100 pixels
    // turned the view by 5 degrees, the scale becomes 20 pixels a degree.
    if (std::abs(moved) > 1e-3 && a.sentPixels != 0.0) {
      a.pixelsPerDegree = a.sentPixels / moved;
    }
    a.stalled = std::abs(moved) > 1e-3 ? 0 : a.stalled + 1;
  }
  a.lastAngle = *angle;
  double remaining = degrees - a.turned;
  if (std::abs(remaining) <= kAngleTolerance) return true;
  if (a.stalled >= kStallFrames) {
    // A turn fails only if the view hardly moved in total; one that stalls partway ends the line
    // like a finished one.
    if (yaw && std::abs(a.turned) <= kAngleTolerance) fail(step, "the view does not turn");
    return true;  // a look stops at the limit of the head
  }
  // Small steps leave room to correct the scale before the target is passed.
  double stepDegrees = std::clamp(remaining, -kMaxDegreesPerFrame, kMaxDegreesPerFrame);
  a.sentPixels = stepDegrees * a.pixelsPerDegree;
  glm::vec2 delta = yaw ? glm::vec2(static_cast<float>(a.sentPixels), 0.0f) : glm::vec2(0.0f, static_cast<float>(a.sentPixels));
  emit(MouseMotion{pointer_, delta});
  return false;
}

// Frees the pointer, moves it onto the target and presses the left button; lets go a frame later.
bool PlayRunner::click(const Step& step, const Click& c, long frame, engine::Engine& engine) {
  // The second frame releases the button where the pointer was left by the press.
  if (frame > active_->start) {
    emit(MouseButton{pointer_, false});
    return true;
  }
  glm::vec2 at = c.position;
  if (!c.name.empty()) {
    const engine::UiImage* image = shownImage(engine, c.name);
    if (!image) {
      fail(step, "no on-screen image \"" + c.name + "\" is shown");
      return false;
    }
    glm::vec2 centre = image->screenRect().center();
    // UI rectangles count y from the bottom and the mouse from the top, so a centre at y 100 on a
    // 720 pixel screen is clicked at 620.
    at = {centre.x, screenSize(engine).y - centre.y};
  }
  // The pointer is freed before the press is sent, because a click while it is captured fires
  // instead of landing at a place on the screen.
  setCaptured(false);
  emit(MouseMotion{at, at - pointer_});
  pointer_ = at;
  emit(MouseButton{at, true});
  return false;
}

// A touch-screen finger down on the image, and up a frame later where it came down.
bool PlayRunner::tap(const Step& step, const Tap& t, long frame, engine::Engine& engine) {
  if (frame > active_->start) {
    emit(FingerEvent{kTapFinger, FingerPhase::Up, active_->at});
    return true;
  }
  const engine::UiImage* image = shownImage(engine, t.name);
  if (!image) {
    fail(step, "no on-screen image \"" + t.name + "\" is shown");
    return false;
  }
  glm::vec2 screen = screenSize(engine);
  glm::vec2 centre = image->screenRect().center();
  // Finger positions are fractions of the screen with y from the top: a centre at (640, 180) on
  // 1280 by 720 becomes (0.5, 0.75). It is stored so that the lift does not depend on the image
  // still being shown.
  active_->at = {centre.x / screen.x, 1.0f - centre.y / screen.y};
  emit(FingerEvent{kTapFinger, FingerPhase::Down, active_->at});
  return false;
}

// Moves the cursor past the first event line from it on that contains `text`, if any.
bool PlayRunner::seenSinceCursor(const std::string& text, bool wholeLine) {
  for (std::size_t i = cursor_; i < seen_.size(); ++i) {
    if (!eventLineMatches(seen_[i], text, wholeLine)) continue;
    // A matched line is used up along with those before it, so two waits for the same text need
    // two events. Without a match the cursor stays where it was.
    cursor_ = i + 1;
    return true;
  }
  return false;
}

// The never flag must agree with the kind of action in the step, as std::get throws on the wrong
// kind.
bool PlayRunner::watchMatches(const Watch& w, const std::string& line) const {
  if (w.never) {
    const auto& never = std::get<ExpectNever>(w.step->action);
    return eventLineMatches(line, never.text, never.wholeLine);
  }
  const auto& expect = std::get<Expect>(w.step->action);
  return eventLineMatches(line, expect.text, expect.wholeLine);
}

// Every line is kept for later waits, but a watch is tested only against events that arrive after
// it was set up.
void PlayRunner::observe(long frame, const std::vector<EventLog::Event>& events) {
  for (const EventLog::Event& e : events) {
    seen_.push_back(e.what);
    for (Watch& w : watches_) {
      if (w.seen || !watchMatches(w, e.what)) continue;
      // The deadline frame itself is outside the forbidden time. A forbidden event does not mark
      // the watch as seen, which is kept for expectations that were met.
      if (w.never && (w.deadline < 0 || frame < w.deadline)) fail(*w.step, "came: " + eventLine(e.time, e.what));
      w.seen = !w.never;
    }
  }
}

// Fails expectations whose time is up, then decides whether the run is finished. A pending ban on
// an event does not hold the run open, and with no watches left the run finishes as soon as the
// last line is done.
void PlayRunner::settleWatches(long frame) {
  for (const Watch& w : watches_) {
    if (!w.never && !w.seen && frame >= w.deadline) fail(*w.step, "not seen by " + clockText(w.deadline));
  }
  if (next_ < script_.steps.size() || !failure_.empty()) return;
  finished_ = std::none_of(watches_.begin(), watches_.end(), [](const Watch& w) { return !w.never && !w.seen; });
}

void PlayRunner::close(long frame) {
  if (finished()) return;
  // Lines left over are a failure unless the script's own end action stopped it. This is checked
  // before the watches, so the unfinished line is the one reported.
  if (!ended_ && next_ < script_.steps.size()) {
    fail(script_.steps[next_], "the run ended at " + clockText(frame) + " before this line was done");
  }
  for (const Watch& w : watches_) {
    if (!w.never && !w.seen) fail(*w.step, "not seen before the run ended at " + clockText(frame));
  }
  finished_ = true;
  next_ = script_.steps.size();
}

void PlayRunner::emit(DesktopEvent event) {
  // Events from both script lines and helpers pass through here, so the remembered capture state
  // also follows changes made earlier in the same frame.
  if (const auto* set = std::get_if<PointerCaptureSet>(&event)) captured_ = set->captured;
  out_.push_back(std::move(event));
}

void PlayRunner::setCaptured(bool captured) {
  if (captured_ != captured) emit(PointerCaptureSet{captured});
}

void PlayRunner::fail(const Step& step, const std::string& what) {
  // Later failures are often results of the first, so only the first is kept, with the script's
  // name, line number and text in front.
  if (!failure_.empty()) return;
  failure_ = script_.name + ":" + std::to_string(step.line) + ": " + step.text + ": " + what;
}

}  // namespace app
