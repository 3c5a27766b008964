#pragma once
// Drives the footsteps from the movement axes, for scenes whose stick does not call them.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Every frame: walks the footsteps while "Vertical" or "Horizontal" is off 0, else stops them.
class InputController : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "InputController";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> footstepScriptHolder;  ///< carries Footsteps (required)

  /// Engine call, once: names an unset holder in the log.
  /// Engine call, every frame.
  void update() override;
};

}  // namespace brekka
