#pragma once
// The input module: this frame's touches, named axes, on-screen sticks and device tilt.
//
// The app (or a test) feeds raw input between frames: finger events, axis values and the
// accelerometer. In its beginFrame, the first step of every frame, the module turns them into
// the frame's state, which stays fixed for the whole frame so physics steps, updates and late
// updates all see the same input:
// - touches with phases and tap counts (TouchTracker.h tells the rules);
// - axes: each value fed since the last frame counts for this frame only; an axis nobody fed
//   reads 0. Enabled sticks then drive their axes from their fingers. When several feeds give
//   one axis a value in a frame, the one farthest from 0 counts;
// - sticks: each enabled TouchStick takes its finger and position for the frame.
//
// The four standard axes "Vertical", "Horizontal", "Mouse X" and "Mouse Y" always exist; others
// are added with addAxis. Reading or feeding any other name logs once per name and reads 0.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

namespace engine {

class TouchStick;

/// The input system, added once with engine.addSystem<Input>(); components find it with
/// engine().system<Input>().
class Input : public System {
 public:
  /// The standard axes: movement in [-1, 1], and look deltas.
  static constexpr std::string_view kVertical = "Vertical";
  static constexpr std::string_view kHorizontal = "Horizontal";
  static constexpr std::string_view kMouseX = "Mouse X";
  static constexpr std::string_view kMouseY = "Mouse Y";
  /// Acceleration before the app feeds any: the device lying still, face up (no tilt).
  static constexpr glm::vec3 kFlatAcceleration{0.0f, 0.0f, -1.0f};

  Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input() override;

  /// App use, between frames: a finger came down at `position` (pixels, origin bottom-left).
  void fingerDown(int fingerId, glm::vec2 position) { tracker_.down(fingerId, position); }
  /// App use, between frames: a finger that is down moved to `position` (pixels).
  void fingerMove(int fingerId, glm::vec2 position) { tracker_.move(fingerId, position); }
  /// App use, between frames: a finger lifted at `position` (pixels).
  void fingerUp(int fingerId, glm::vec2 position) { tracker_.up(fingerId, position); }
  /// App use, between frames: the system took a finger away.
  void fingerCancel(int fingerId) { tracker_.cancel(fingerId); }

  /// This frame's touches, in the order their fingers came down.
  const std::vector<Touch>& touches() const { return tracker_.touches(); }
  int touchCount() const { return static_cast<int>(tracker_.touches().size()); }

  /// Makes another axis name known (the four standard ones always are).
  void addAxis(std::string name);
  /// True for the standard axes and those added with addAxis.
  bool hasAxis(std::string_view name) const;
  /// App or component use: gives the axis `value` for the next frame (the frame about to
  /// begin when fed between frames). Unknown names log once and are ignored.
  void feedAxis(std::string_view name, float value);
  /// The axis value for this frame; 0 when nothing fed it. Unknown names log once and read 0.
  float axis(std::string_view name) const;

  /// App use: the accelerometer in g, in the device's frame: x to the right of the screen, y up
  /// the screen, z out of the screen toward the player. Upright in portrait it reads about
  /// (0, -1, 0); lying face up, (0, 0, -1).
  void setAcceleration(glm::vec3 acceleration) { acceleration_ = acceleration; }
  /// The last acceleration the app fed, in g (kFlatAcceleration until then).
  glm::vec3 acceleration() const { return acceleration_; }

  /// TouchStick use: the stick takes part in each frame's sampling while it is enabled.
  void addStick(TouchStick& stick);
  void removeStick(TouchStick& stick);
  /// The enabled sticks, in the order they were enabled.
  const std::vector<TouchStick*>& sticks() const { return sticks_; }

  /// Frame step 1: touches, axes and sticks for the frame.
  void beginFrame(Engine& engine) override;

 private:
  bool knownOrReport(std::string_view name) const;
  static void combine(std::map<std::string, float, std::less<>>& values, std::string_view name,
                      float value);
  void driveSticks(Engine& engine);

  TouchTracker tracker_;
  std::set<std::string, std::less<>> axisNames_;
  std::map<std::string, float, std::less<>> fed_;     // for the next frame
  std::map<std::string, float, std::less<>> values_;  // this frame's
  mutable std::set<std::string, std::less<>> reported_;
  glm::vec3 acceleration_ = kFlatAcceleration;
  std::vector<TouchStick*> sticks_;
};

}  // namespace engine
