#pragma once
// The bar of the sauna door. Struck by Brekka's bat (the object tagged "bomdestroyer") as she
// breaks out of the barred sauna, it falls away: the door is no longer barred, and the bar is
// gone 10 s later.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On `BastuBom`: clip player, kinematic rigid body, sound source and a trigger volume.
class bomDestroyTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "bomDestroyTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds the fallen bar lies before it is gone.
  static constexpr double kGoneSeconds = 10.0;

  const engine::SoundClip* taBortPlanka = nullptr;  ///< the bar falling away
  bool soundPlaying = false;                        ///< the sound has played (once)
  engine::Ref<engine::SceneObject> brekka;          ///< carries EnemyAIBrekka

  /// Engine call: the striker knocks the bar off.
  void onTriggerEnter(engine::SceneObject& other) override;

 private:
  engine::Sequence destroyLater();
};

}  // namespace brekka
