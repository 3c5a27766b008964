/*
 * Shows a status panel and writes a copy of the text into its first child's label; a null panel is
 * ignored, and a panel without children is still shown.
 */
#include "front_end/ConnectionStatus.h"

#include <string>

#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiText.h"

namespace brekka {

void showStatus(engine::SceneObject* panel, std::string_view text) {
  if (!panel) return;
  engine::show(panel, true);
  const auto& children = panel->transform().children();
  if (children.empty()) return;
  if (auto* label = children.front()->object().getComponent<engine::UiText>()) label->text = std::string(text);
}

}  // namespace brekka
