#pragma once
// The guillotine's blade volume. Each time the blade comes down into it (the lever plays
// "giljotinOn"), the lever is out of use for 1.6 s, a melon laid under the blade is cut and the
// weapon key inside it shows, and the crash calls Brekka with a noise marker at the guillotine.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the trigger volume under the blade; the blade is tagged "giljotinklinga".
class giljotinTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "giljotinTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The tag of the lever while it can be pulled.
  static constexpr std::string_view kLeverTag = "giljotinspak";
  /// Seconds after the cut before the lever can be pulled again.
  static constexpr double kRearmSeconds = 1.6;

  engine::Ref<engine::SceneObject> melon;          ///< the whole melon under the blade
  engine::Ref<engine::SceneObject> deladMelon;     ///< the cut melon
  engine::Ref<engine::SceneObject> Brekka;         ///< carries EnemyAIBrekka
  const engine::Template* spawnObject = nullptr;   ///< the noise marker template "TempNavObjects"
  engine::Ref<engine::SceneObject> ParentObject;   ///< the guillotine (not used by the volume)
  const engine::SoundClip* ObjectLjud = nullptr;   ///< the blade's crash
  bool touchGround = false;                        ///< not used by the volume
  bool meloninPlace = false;  ///< the melon lies under the blade; set by the pick-up dispatcher
  engine::Ref<engine::SceneObject> spak;           ///< the lever
  engine::Ref<engine::SceneObject> keyShow;        ///< the weapon key the cut frees

  /// Engine call: the blade coming down cuts and makes the noise.
  void onTriggerEnter(engine::SceneObject& other) override;

 private:
  void cutMelon();
  void callBrekka();
  void playCrash();
  engine::Sequence giljoTimer();
};

}  // namespace brekka
