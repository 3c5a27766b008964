#pragma once
// The sauna room's volume: who is inside, for the brain's sauna timers.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the sauna room's trigger volume; writes the sauna flags of Brekka's brain.
class BastuTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "BastuTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Heat seconds she gets again when she leaves the volume.
  static constexpr float kHeatSeconds = 15.0f;
  /// Door seconds she gets again when she leaves the volume.
  static constexpr float kDoorSeconds = 20.0f;

  engine::Ref<engine::SceneObject> brekka;  ///< carries EnemyAIBrekka

  /// Engine call: the player hides here; Brekka is in the sauna.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Engine call: the player no longer hides; Brekka is out unless barred in; her timers restart.
  void onTriggerExit(engine::SceneObject& other) override;
};

}  // namespace brekka
