#pragma once
// Which key or pad button does what. On-screen buttons are game content, found by the name of
// their object; the table here is the only place those names appear in the app.

#include <optional>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "app/DesktopEvent.h"

namespace app {

/// A key and a pad button that both press one on-screen button, named by its object. A key may
/// press several buttons (the hide key: whichever hiding place's button is shown). The fire
/// buttons have no key: a left click presses them while the pointer is captured.
struct ButtonBinding {
  std::optional<Key> key;
  PadButton pad;
  std::string_view object;
  bool aimClick = false;  ///< a left click presses it while the pointer is captured
};

/// Every key and pad button that presses an on-screen button, in a fixed order.
std::span<const ButtonBinding> buttonBindings();
/// The bindings a left click presses while the pointer is captured: the view turns then, so a
/// click has no place on the screen and fires instead (one weapon is held, so one button shows).
std::span<const ButtonBinding> aimClickBindings();

/// The bindings of `key`; empty when the key presses no on-screen button.
std::span<const ButtonBinding> bindingsFor(Key key);
/// The bindings of `button`; empty when the button presses no on-screen button.
std::span<const ButtonBinding> bindingsFor(PadButton button);

/// The movement a held key gives, as a stick direction (x right, y forward); nullopt for other keys.
std::optional<glm::vec2> movementOf(Key key);

/// The key that jumps (a double tap on the movement stick).
inline constexpr Key kJumpKey = Key::Space;
/// The pad button that jumps.
inline constexpr PadButton kJumpButton = PadButton::A;
/// The key that, held while the player's controls are hidden, fast-forwards the game.
inline constexpr Key kFastForwardKey = Key::Space;
/// The pad button that fast-forwards.
inline constexpr PadButton kFastForwardButton = PadButton::A;
/// The key that captures and releases the pointer (a click captures it, Escape frees it).
inline constexpr Key kPointerKey = Key::Tab;
/// The key that frees the pointer while it presses its on-screen button.
inline constexpr Key kMenuKey = Key::Escape;

}  // namespace app
