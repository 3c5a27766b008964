#pragma once
// The sauna room's volume: who is inside, for the brain's sauna timers. Brekka counts as inside
// while she stands in it, not while only her reach (her proximity sphere, a trigger on her own
// object) touches it from the anteroom or through a wall.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class EnemyAIBrekka;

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

  /// Engine call: the player hides here; Brekka standing in the volume is in the sauna.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Engine call: Brekka steps in or out of the volume while her reach still touches it.
  void onTriggerStay(engine::SceneObject& other) override;
  /// Engine call: the player no longer hides; Brekka is out unless barred in; her timers restart.
  void onTriggerExit(engine::SceneObject& other) override;

 private:
  /// True when `other`'s position lies within one of this object's box colliders.
  bool holds(const engine::SceneObject& other) const;
  /// Brekka in or out of the volume, by where she stands.
  void follow(EnemyAIBrekka& brain, const engine::SceneObject& her);
  /// She leaves: out unless the bar is down; both timers start again.
  static void leave(EnemyAIBrekka& brain);

  bool brekkaInside_ = false;  ///< she stood in the volume at the last contact
};

}  // namespace brekka
