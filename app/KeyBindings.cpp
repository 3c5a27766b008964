/*
 * One constant table links keys, pad buttons and aim clicks to the names of on-screen buttons, and
 * the lookups return views into it. The views stay valid for the whole program and nothing is
 * copied. Movement keys are kept apart and give directions instead of button names.
 */
#include "app/KeyBindings.h"

#include <algorithm>
#include <array>

namespace app {
namespace {

// The rows of one key, of one pad button and the aim-click rows stand together, so the bindings of
// each are one run of the table.
constexpr std::array<ButtonBinding, 21> kBindings{{
    {Key::C, PadButton::B, "PlayerHukarSigButton"},
    {Key::E, PadButton::X, "PickUpButton"},
    {Key::E, PadButton::X, "ToMenuButton"},
    {Key::E, PadButton::X, "BrunnsVevButton"},
    {Key::F, PadButton::Y, "OpenButton"},
    {Key::F, PadButton::Y, "TrapButton"},
    {Key::Q, PadButton::RightShoulder, "DropButton"},
    {Key::R, PadButton::DPadDown, "PlaceButton"},
    {Key::H, PadButton::LeftShoulder, "BedButton1"},
    {Key::H, PadButton::LeftShoulder, "BedButton2"},
    {Key::H, PadButton::LeftShoulder, "BedButton3"},
    {Key::H, PadButton::LeftShoulder, "CoffinButton1"},
    {Key::H, PadButton::LeftShoulder, "CoffinButton2"},
    {Key::H, PadButton::LeftShoulder, "CarButton"},
    {Key::Escape, PadButton::Start, "OptionButton"},
    {Key::Escape, PadButton::Start, "ToMenuButton"},
    {Key::Escape, PadButton::Start, "CloseButton"},
    {Key::Enter, PadButton::Start, "PlayButton"},
    {Key::Enter, PadButton::Start, "StartButton"},
    {std::nullopt, PadButton::RightTrigger, "ShootGunButton", true},
    {std::nullopt, PadButton::RightTrigger, "ShootButton", true},
}};

// Finds the first matching row and stops at the first that differs, so a matching row placed
// further down would be missed. Key E yields the three rows from PickUpButton to BrunnsVevButton.
// Without a match both ends are the table's end and the span is empty.
template <typename Control, typename Member>
std::span<const ButtonBinding> runOf(Control control, Member ButtonBinding::*member) {
  auto first = std::find_if(kBindings.begin(), kBindings.end(), [&](const ButtonBinding& b) { return b.*member == control; });
  auto last = std::find_if(first, kBindings.end(), [&](const ButtonBinding& b) { return b.*member != control; });
  return {first, last};
}

}  // namespace

std::span<const ButtonBinding> buttonBindings() { return kBindings; }

std::span<const ButtonBinding> bindingsFor(Key key) { return runOf(key, &ButtonBinding::key); }

// Start yields five rows, since those of Escape and Enter adjoin.
std::span<const ButtonBinding> bindingsFor(PadButton button) { return runOf(button, &ButtonBinding::pad); }

std::span<const ButtonBinding> aimClickBindings() { return runOf(true, &ButtonBinding::aimClick); }

// Directions have y upward and length 1, so callers can add them up; nullopt marks a key that does
// not move the player.
std::optional<glm::vec2> movementOf(Key key) {
  switch (key) {
    case Key::W:
    case Key::Up:
      return glm::vec2(0.0f, 1.0f);
    case Key::S:
    case Key::Down:
      return glm::vec2(0.0f, -1.0f);
    case Key::A:
    case Key::Left:
      return glm::vec2(-1.0f, 0.0f);
    case Key::D:
    case Key::Right:
      return glm::vec2(1.0f, 0.0f);
    default:
      return std::nullopt;
  }
}

}  // namespace app
