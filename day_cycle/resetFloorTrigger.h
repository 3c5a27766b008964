#pragma once
// A volume that releases the bats the first time the player walks into it.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace brekka {

/// On a trigger volume: an object tagged "Player" entering shows `bats` and destroys
/// `triggerHolder` (normally the volume itself), so it fires once.
class resetFloorTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "resetFloorTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> bats;           ///< the bats, shown
  engine::Ref<engine::SceneObject> triggerHolder;  ///< destroyed once the bats are out

  /// Engine call: a trigger volume was entered.
  void onTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace brekka
