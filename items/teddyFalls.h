#pragma once
// The teddy lying in the house: the player walks through it rather than pushing it about, and
// should it fall out of the house it comes back at the reset point.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Transform;
}  // namespace engine

namespace brekka {

/// On the teddy's trigger volume, a child of the teddy.
class teddyFalls : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "teddyFalls";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::Transform> objectResetPos;  ///< where the teddy comes back after falling out
  engine::Ref<engine::SceneObject> ParentObject;  ///< the teddy's own object, with its collider
  engine::Ref<engine::Transform> player;          ///< the player's transform; "Player", found at start

  /// Engine call, once: the teddy's collider ignores the player's mover.
  void start() override;
  /// Engine call: the player touches the teddy, or the teddy reaches the fall-out floor.
  void onTriggerEnter(engine::SceneObject& other) override;

 private:
  void ignorePlayer(engine::SceneObject& playerObject);
};

}  // namespace brekka
