#pragma once
// What the desktop's devices did, in the app's own terms: DesktopRun fills these from SDL events,
// InputMapper turns them into touches and axis values. Nothing here knows SDL, so the mapping is
// tested without a window.

#include <cstdint>
#include <variant>

#include <glm/glm.hpp>

namespace app {

/// The keyboard keys the game listens to.
enum class Key { W, A, S, D, Up, Down, Left, Right, Space, C, E, F, H, Q, R, Escape, Tab, F1, F2, Enter };

/// The gamepad buttons the game listens to, by their position-neutral names; the right trigger
/// counts as a button, down from half of its travel.
enum class PadButton { A, B, X, Y, LeftShoulder, RightShoulder, DPadDown, Start, RightTrigger };

/// The two thumb sticks of a gamepad.
enum class PadStick { Left, Right };

/// Where a finger (real or made by the mapper) is in its life.
enum class FingerPhase { Down, Move, Up, Cancel };

/// A key went down or up; key repeats are not sent.
struct KeyEvent {
  Key key;
  bool down;
  bool operator==(const KeyEvent&) const = default;
};

/// The mouse moved: `position` in window pixels from the top-left, `delta` in pixels (x right,
/// y down), also while the pointer is captured.
struct MouseMotion {
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  bool operator==(const MouseMotion&) const = default;
};

/// The left mouse button went down or up at `position`, window pixels from the top-left.
struct MouseButton {
  glm::vec2 position{0.0f};
  bool down = false;
  bool operator==(const MouseButton&) const = default;
};

/// A thumb stick's deflection, each axis -1..1 with y down (as the pad reports it).
struct PadStickMotion {
  PadStick stick;
  glm::vec2 value{0.0f};
  bool operator==(const PadStickMotion&) const = default;
};

/// A gamepad button went down or up.
struct PadButtonEvent {
  PadButton button;
  bool down;
  bool operator==(const PadButtonEvent&) const = default;
};

/// A real touch-screen finger; `position` is normalised 0..1 from the window's top-left.
struct FingerEvent {
  std::int64_t finger = 0;
  FingerPhase phase = FingerPhase::Down;
  glm::vec2 position{0.0f};
  bool operator==(const FingerEvent&) const = default;
};

/// The window lost the keyboard focus: every held key and button counts as released.
struct FocusLost {
  bool operator==(const FocusLost&) const = default;
};

/// The app captured the pointer for looking or freed it (a script's look or click, or a window
/// that cannot capture), in the order of the other events.
struct PointerCaptureSet {
  bool captured = false;
  bool operator==(const PointerCaptureSet&) const = default;
};

/// One device event.
using DesktopEvent = std::variant<KeyEvent, MouseMotion, MouseButton, PadStickMotion, PadButtonEvent, FingerEvent,
                                  FocusLost, PointerCaptureSet>;

}  // namespace app
