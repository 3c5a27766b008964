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
/// press several buttons (the hide key: whichever hiding place's button is shown).
struct ButtonBinding {
  std::optional<Key> key;  ///< nullopt: no key presses it
  PadButton pad;
  std::string_view object;
  bool capturedClick = false;  ///< the left mouse button presses it too while the pointer is captured
};

/// Every key and pad button that presses an on-screen button, in a fixed order.
std::span<const ButtonBinding> buttonBindings();

/// The bindings the left mouse button presses while the pointer is captured (looking around):
/// the fire buttons, as first-person games fire.
std::span<const ButtonBinding> capturedClickBindings();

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
/// The key that captures and releases the pointer (Escape does too, besides its button).
inline constexpr Key kPointerKey = Key::Tab;
/// The key that also captures and releases the pointer while it presses its on-screen button.
inline constexpr Key kMenuKey = Key::Escape;

}  // namespace app
