#pragma once
// An on-screen stick: a screen rectangle that a finger steers like a joystick.
//
// A finger that comes down on the rectangle takes the stick (one finger per stick; a finger
// already steering another stick does not). While it stays down the stick's position is the
// finger's offset from the rectangle's centre divided by half the rectangle's size, kept inside
// the unit disc: (1, 0) at the right edge, (0.707, 0.707) toward the upper-right corner and
// beyond, so a diagonal is no faster than straight ahead. The finger may leave the rectangle and
// keeps steering. When it lifts (or is cancelled, or the stick is disabled) the stick recentres
// to (0, 0). A stick with a knob image moves it with the position, so a player sees the stick
// respond: the knob's centre goes from its place toward the finger, as far as keeps the knob
// inside the stick's rectangle, and goes back to its place when the stick recentres.
//
// The Input system samples enabled sticks at the start of every frame, so physics steps and
// updates all see the frame's position, and feeds the stick's axes from it while a finger is
// down. The callbacks run in the stick's own update: whileDriven in every frame a finger steers
// it, onRelease once in the frame the finger lifts (or at once when the stick is disabled while
// steered). The game wires them; whatever they call must outlive the stick or be unwired.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Input;
class UiImage;

/// An on-screen stick; needs an Input system in the engine (and a UiSystem for the screen size,
/// else it lays out on the default screen).
class TouchStick : public Component {
 public:
  static constexpr std::string_view kTypeName = "TouchStick";
  static constexpr int kNoFinger = -1;

  TouchStick() = default;
  ~TouchStick() override;
  std::string_view typeName() const override { return kTypeName; }

  /// The area a finger must come down on; see AnchoredRect.h.
  AnchoredRect rect;
  /// The axis fed with position.x while a finger is down ("Horizontal", say); "" feeds none.
  std::string horizontalAxis;
  /// The axis fed with position.y while a finger is down ("Vertical", say); "" feeds none.
  std::string verticalAxis;
  /// Called from the stick's update in every frame a finger steers it.
  std::function<void()> whileDriven;
  /// Called once when the steering finger lifts or the stick is disabled while steered.
  std::function<void()> onRelease;
  /// The image that follows the position; unset, nothing moves.
  Ref<UiImage> knob;

  /// Where the finger holds it, inside the unit disc; (0, 0) with no finger.
  glm::vec2 position() const { return position_; }
  /// The steering finger's tap count (2 for a double tap); 0 with no finger.
  int tapCount() const { return tapCount_; }
  /// True while a finger steers it.
  bool fingerDown() const { return fingerId_ != kNoFinger; }
  /// The steering finger's id, or kNoFinger.
  int fingerId() const { return fingerId_; }
  /// Its rectangle on the current screen, pixels from the bottom-left corner.
  UiRect screenRect() const;

  void onEnable() override;
  void update() override;
  void onDisable() override;

  /// Input use: follows or takes a finger from this frame's `touches`, laid out on `screen`;
  /// `taken` holds the fingers other sticks steer and gains this stick's.
  void sample(const std::vector<Touch>& touches, const Screen& screen, std::vector<int>& taken);

 private:
  void take(const std::vector<Touch>& touches, const UiRect& area, std::vector<int>& taken);
  void steer(const Touch& touch, const UiRect& area);
  void release();
  void placeKnob(const UiRect& area, const Screen& screen);

  Input* input_ = nullptr;  // while enabled
  int fingerId_ = kNoFinger;
  glm::vec2 position_{0.0f};
  int tapCount_ = 0;
  bool releasePending_ = false;
  std::optional<AnchoredRect> knobRest_;  // the knob's own place, from its first move
};

}  // namespace engine
