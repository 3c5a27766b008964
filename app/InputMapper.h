#pragma once
// Mouse, keyboard, gamepad and touch screen onto the engine's touch layer.
//
// The touch layer stays the truth: the mapper makes fingers where a touch player would put
// them, so the game sees the same touches, sticks and taps either way.
// - Movement (WASD, arrows, the left pad stick) steers the movement stick with a virtual
//   finger: it comes down near the stick's centre and moves to centre + direction × half the
//   stick's size, so the stick feeds "Vertical"/"Horizontal" and the game's stick callbacks
//   (footsteps) run. With no movement stick shown, movement keys move nothing, as on a phone.
// - Jump (Space, pad A) is a double tap on the movement stick over four frames: down, up, down,
//   then up (or, with movement held, the second tap stays down and steers).
// - Bound keys and pad buttons (KeyBindings.h) hold a finger on the centre of their button's
//   image for as long as they are held; a hidden button is not pressed.
// - With the pointer captured, mouse motion feeds "Mouse X"/"Mouse Y" as screen widths per
//   second of the frame (one screen width within a frame at 60 Hz reads 60); the game
//   multiplies by its sensitivity. The right pad stick feeds them at kPadLookSpeed. Up is
//   positive "Mouse Y".
// - With the pointer released, the left mouse button is a finger at the pointer (drags move it),
//   but while the movement stick is shown a click beside every shown control captures the
//   pointer instead; with it captured, the left mouse button holds the aim-click buttons (the fire buttons) as a
//   bound key would.
// - Tab toggles the capture; Escape frees the pointer and presses its button; the app sets it
//   with a PointerCaptureSet event.
// - Real touch-screen fingers pass through at their position on the screen.
// - Holding the fast-forward (Space, pad A, the left mouse button or a finger on the screen)
//   asks the tick to run several frames at once while no movement stick is shown (GameTick.h).

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "app/ControlLayout.h"
#include "app/DesktopEvent.h"

namespace engine {
class Input;
}

namespace app {

/// A finger event for the touch layer at `position`, pixels from the bottom-left corner.
struct FingerCommand {
  FingerPhase phase;
  int finger;
  glm::vec2 position{0.0f};
  bool operator==(const FingerCommand&) const = default;
};

/// A value for a named axis in the coming frame.
struct AxisCommand {
  std::string_view axis;
  float value;
  bool operator==(const AxisCommand&) const = default;
};

/// One thing to tell the touch layer.
using InputCommand = std::variant<FingerCommand, AxisCommand>;

/// A stick value with its dead zone cut out: zero inside `deadZone` (of the length), then
/// rescaled so the edge of the dead zone reads 0 and full deflection 1.
glm::vec2 applyDeadZone(glm::vec2 value, float deadZone);

/// Turns desktop events into touch-layer commands; DesktopRun owns one.
class InputMapper {
 public:
  /// Part of a pad stick's deflection that counts as resting.
  static constexpr float kPadDeadZone = 0.2f;
  /// "Mouse X"/"Mouse Y" at full deflection of the right pad stick.
  static constexpr float kPadLookSpeed = 1.0f;
  /// Ids of the fingers the mapper makes start here; real touches get ids below it.
  static constexpr int kFirstVirtualFinger = 1000;
  /// How far from the stick's centre toward its target a movement finger comes down, so it
  /// lands inside the stick's rectangle; it moves onto the target in the next frame.
  static constexpr float kLandingFraction = 0.9f;

  /// Queues one event; it takes effect in the next frame().
  void handle(const DesktopEvent& event);
  /// The commands for the frame about to run, `frameSeconds` long, on `layout`: the queued
  /// events in order, the jump taps due, the movement finger, then the look axes.
  std::vector<InputCommand> frame(const ControlLayout& layout, float frameSeconds);

  /// True while mouse motion turns the view (the app hides and holds the pointer).
  bool pointerCaptured() const { return captured_; }
  /// The app's override, e.g. when the window cannot capture the pointer.
  void setPointerCaptured(bool captured) { captured_ = captured; }
  /// True while a fast-forward control is held: the jump key or pad button, the left mouse
  /// button, or a finger on the touch screen.
  bool fastForwardHeld() const;

 private:
  struct VirtualFinger {
    int id;
    glm::vec2 position;
  };
  struct ButtonPress {
    int holders = 0;
    std::optional<VirtualFinger> finger;
  };

  void apply(const DesktopEvent& event);
  void onKey(const KeyEvent& event);
  void onPadButton(const PadButtonEvent& event);
  void onMouseButton(const MouseButton& event);
  void onMouseMotion(const MouseMotion& event);
  void onFinger(const FingerEvent& event);
  void onFocusLost();
  void setAimClick(bool down);
  bool clickCaptures(glm::vec2 at) const;
  void press(std::string_view object);
  void release(std::string_view object);
  void startJump();
  void stepJump();
  void steerMovement();
  void feedLook(float frameSeconds);

  glm::vec2 movement() const;
  glm::vec2 fromWindow(glm::vec2 windowPixels) const;
  int newFinger();
  void emit(FingerPhase phase, int finger, glm::vec2 position);

  std::vector<DesktopEvent> queue_;
  std::vector<InputCommand> out_;
  const ControlLayout* layout_ = nullptr;  // during frame()

  bool captured_ = false;
  std::set<Key> heldKeys_;
  std::set<PadButton> heldPads_;
  bool aimClick_ = false;
  glm::vec2 padMove_{0.0f};
  glm::vec2 padLook_{0.0f};
  glm::vec2 lookPixels_{0.0f};
  std::optional<VirtualFinger> mouseFinger_;
  std::optional<VirtualFinger> moveFinger_;
  std::optional<int> jumpStep_;
  std::optional<VirtualFinger> tapFinger_;
  std::map<std::string_view, ButtonPress> buttons_;
  std::map<std::int64_t, int> realFingers_;
  int nextVirtual_ = kFirstVirtualFinger;
};

/// Hands the commands to the input system, in order; called between frames.
void applyCommands(const std::vector<InputCommand>& commands, engine::Input& input);

}  // namespace app
