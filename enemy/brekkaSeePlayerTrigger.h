#pragma once
// The volume close around Brekka in which she sees the player whatever her eye says: a player
// right next to her, inside her proximity volume, cannot slip out of her sight.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class EnemyAIBrekka;

/// A trigger volume on Brekka; sets her seePlayer while the player ("Player") is in it and
/// within her proximity volume (playerNearBrekka). Without a brain on brekka the volume does
/// nothing.
class brekkaSeePlayerTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "brekkaSeePlayerTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> brekka;  ///< carries EnemyAIBrekka

  /// Engine call, once: names an unset reference in the log.
  /// Engine call, every physics step while an object is in the volume.
  void onTriggerStay(engine::SceneObject& other) override;
  /// Engine call, once when an object leaves the volume.
  void onTriggerExit(engine::SceneObject& other) override;

 private:
  void seeNearPlayer(const engine::SceneObject& other) const;
  EnemyAIBrekka* brain() const;
};

}  // namespace brekka
