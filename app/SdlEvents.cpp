/*
 * Translates SDL events into the app's own DesktopEvent values, so that code past this point needs
 * no SDL types. translateEvent() switches on the event type and passes keys, pad buttons, axes and
 * fingers to a helper for each. One SDL event gives at most one DesktopEvent, and nullopt means
 * the app has no use for it. Nothing is remembered between calls, but stick events also read the
 * pad's current state from SDL.
 */
#include "app/SdlEvents.h"

#include <algorithm>

#include <SDL.h>

namespace app {
namespace {

std::optional<Key> keyOf(SDL_Scancode code) {
  // Scancodes name the key's place, so WASD stays under the left hand on every layout.
  switch (code) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_C: return Key::C;
    case SDL_SCANCODE_E: return Key::E;
    case SDL_SCANCODE_F: return Key::F;
    case SDL_SCANCODE_H: return Key::H;
    case SDL_SCANCODE_Q: return Key::Q;
    case SDL_SCANCODE_R: return Key::R;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_F1: return Key::F1;
    case SDL_SCANCODE_F2: return Key::F2;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    default: return std::nullopt;
  }
}

// Buttons not listed, such as Back or the other D-pad directions, are dropped in translateEvent().
std::optional<PadButton> padButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    default: return std::nullopt;
  }
}

// A trigger reads 0 at rest and 32767 pulled fully; half of its travel presses it.
constexpr Sint16 kTriggerPressed = 16384;

float axisValue(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  // SDL axes run from -32768 to 32767, so dividing by 32767 takes the lowest value just past -1.
  // The clamp brings it back, while 32767 gives exactly 1.
  return std::max(-1.0f, static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f);
}

std::optional<DesktopEvent> axisMotion(const SDL_ControllerAxisEvent& e) {
  // Every move of the trigger is sent; the mapper keeps only the changes of pressed and released.
  if (e.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return PadButtonEvent{PadButton::RightTrigger, e.value >= kTriggerPressed};
  // The trigger above needs just the event's own value; the sticks need the open controller. The
  // lookup gives null when SDL has no open controller for this id, for example once it is closed.
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.which);
  if (!pad) return std::nullopt;
  // An event names one axis; the stick's value needs both of its axes.
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTX || e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    // Both axes are read from the pad now, not from `e.value`, so an event that waited in the
    // queue reports where the stick is at this moment.
    return PadStickMotion{PadStick::Left, {axisValue(pad, SDL_CONTROLLER_AXIS_LEFTX), axisValue(pad, SDL_CONTROLLER_AXIS_LEFTY)}};
  }
  if (e.axis == SDL_CONTROLLER_AXIS_RIGHTX || e.axis == SDL_CONTROLLER_AXIS_RIGHTY) {
    return PadStickMotion{PadStick::Right, {axisValue(pad, SDL_CONTROLLER_AXIS_RIGHTX), axisValue(pad, SDL_CONTROLLER_AXIS_RIGHTY)}};
  }
  return std::nullopt;
}

std::optional<DesktopEvent> finger(const SDL_TouchFingerEvent& e, FingerPhase phase) {
  // A finger is known by its device and its number on that device.
  std::int64_t id = static_cast<std::int64_t>(e.touchId) * 1000003 + static_cast<std::int64_t>(e.fingerId);
  // Finger 3 on device 2 gets 2 * 1000003 + 3 = 2000009. SDL gives finger positions as fractions
  // of the window, 0 to 1, unlike the mouse events, which are in window coordinates.
  return FingerEvent{id, phase, {e.x, e.y}};
}

}  // namespace

std::optional<DesktopEvent> translateEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      std::optional<Key> key = keyOf(event.key.keysym.scancode);
      // A held key makes SDL send further key-down events marked as repeats; dropping them leaves
      // one press and one release.
      if (!key || event.key.repeat) return std::nullopt;
      return KeyEvent{*key, event.type == SDL_KEYDOWN};
    }
    case SDL_MOUSEMOTION:
      // SDL can make mouse events out of touches. Those are dropped here and for the buttons
      // below, since the same touch already arrives as a finger event and would act twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return MouseMotion{{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                         {static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return MouseButton{{static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                         event.type == SDL_MOUSEBUTTONDOWN};
    case SDL_CONTROLLERAXISMOTION:
      return axisMotion(event.caxis);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // The same mapping serves press and release, so a button that is dropped on the way down is
      // dropped on the way up too.
      std::optional<PadButton> button = padButtonOf(event.cbutton.button);
      if (!button) return std::nullopt;
      return PadButtonEvent{*button, event.type == SDL_CONTROLLERBUTTONDOWN};
    }
    case SDL_FINGERDOWN: return finger(event.tfinger, FingerPhase::Down);
    case SDL_FINGERMOTION: return finger(event.tfinger, FingerPhase::Move);
    case SDL_FINGERUP: return finger(event.tfinger, FingerPhase::Up);
    case SDL_WINDOWEVENT:
      // Window events share one SDL type and differ by this inner code; resizing, moving and the
      // rest give nullopt.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLost{};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace app
