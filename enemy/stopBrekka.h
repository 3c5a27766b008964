#pragma once
// The volume at the boarded window: at Brekka's first passage the planks fall off and become
// planks the player can pick up; then the volume removes itself.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the trigger volume at the boarded window; needs an AudioSource on its object.
class stopBrekka : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "stopBrekka";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> planka1;          ///< the plank of "PlankaVind"
  engine::Ref<engine::SceneObject> planka2;          ///< the plank of "PlankaVind2"
  engine::Ref<engine::SceneObject> planka3;          ///< the plank of "PlankaVind3"
  const engine::SoundClip* taBortPlanka = nullptr;  ///< a plank comes off

  /// Engine call: Brekka drops the planks that still exist, once.
  void onTriggerEnter(engine::SceneObject& other) override;

 private:
  void dropPlank(engine::SceneObject& plank) const;
};

}  // namespace brekka
