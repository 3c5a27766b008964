#pragma once
// Puts the player back on the floor after a fall through it.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace brekka {

/// On the player: entering a volume tagged "resetfloor" (under the house) moves `player` to
/// the position of `playerResetPos`, keeping its rotation.
class playerResetFloor : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerResetFloor";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> player;        ///< the player's object, moved back
  engine::Ref<engine::Transform> playerResetPos;  ///< where the player is put

  /// Engine call: a trigger volume was entered.
  void onTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace brekka
