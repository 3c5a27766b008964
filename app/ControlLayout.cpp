#include "app/ControlLayout.h"

#include "app/KeyBindings.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TouchStick.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

// The input module's own list of enabled sticks, so no frame scans the scene for them.
std::optional<engine::UiRect> movementStick(const engine::Input* input) {
  if (!input) return std::nullopt;
  for (const engine::TouchStick* stick : input->sticks()) {
    bool feedsAxis = !stick->horizontalAxis.empty() || !stick->verticalAxis.empty();
    if (feedsAxis && stick->isActiveAndEnabled()) return stick->screenRect();
  }
  return std::nullopt;
}

}  // namespace

const engine::UiRect* ControlLayout::button(std::string_view object) const {
  auto it = buttons.find(object);
  return it == buttons.end() ? nullptr : &it->second;
}

ControlLayout readControlLayout(engine::Engine& engine) {
  ControlLayout layout;
  if (const auto* ui = engine.system<engine::UiSystem>()) layout.screen = ui->screen().size();
  layout.movementStick = movementStick(engine.system<engine::Input>());
  for (const ButtonBinding& binding : buttonBindings()) {
    engine::SceneObject* object = engine.scene().find(binding.object);
    // The image may sit on the named object or on a child of it (a button with its own frame).
    const engine::UiImage* image = object ? object->getComponentInChildren<engine::UiImage>() : nullptr;
    if (image && image->isActiveAndEnabled()) layout.buttons.emplace(binding.object, image->screenRect());
  }
  return layout;
}

}  // namespace app
