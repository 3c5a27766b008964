#include "app/KeyBindings.h"

#include <array>

namespace app {
namespace {

constexpr std::array<ButtonBinding, 4> kBindings{{
    {Key::C, PadButton::B, "PlayerHukarSigButton"},
    {Key::E, PadButton::X, "PickUpButton"},
    {Key::F, PadButton::Y, "OpenButton"},
    {Key::Escape, PadButton::Start, "OptionButton"},
}};

}  // namespace

std::span<const ButtonBinding> buttonBindings() { return kBindings; }

const ButtonBinding* bindingFor(Key key) {
  for (const ButtonBinding& b : kBindings) {
    if (b.key == key) return &b;
  }
  return nullptr;
}

const ButtonBinding* bindingFor(PadButton button) {
  for (const ButtonBinding& b : kBindings) {
    if (b.pad == button) return &b;
  }
  return nullptr;
}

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
