#pragma once
// The weak floor of the attic: the first time the player steps on it, its four loose pieces fall
// into the sewing room below, the plank hole is told the floor is open, and the volume is gone.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the trigger volume `TriggerFallFloor` over the weak floor's pieces.
class triggerFallFloor : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "triggerFallFloor";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> bit1;               ///< floor piece 1, a kinematic body until it falls
  engine::Ref<engine::SceneObject> bit2;               ///< floor piece 2
  engine::Ref<engine::SceneObject> bit3;               ///< floor piece 3
  engine::Ref<engine::SceneObject> bit4;               ///< floor piece 4
  engine::Ref<engine::SceneObject> placePlankTrigger;  ///< carries placePlanka, told the hole is open
  engine::Ref<engine::SceneObject> soundHolder;        ///< carries soundEffects, which sounds the fall

  /// Engine call: the player steps on the weak floor.
  void onTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace brekka
