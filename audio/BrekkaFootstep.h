#pragma once
// Brekka's footsteps, called by the walk clip's animation event "step".

#include <string_view>

#include "audio/RandomClip.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// One footstep per "step" event of Brekka's walk, on the own sound source: a gravel step while
/// `walkGrus` is set, else a floor step.
class BrekkaFootstep : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view kTypeName = "BrekkaFootstep";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  ClipList footstepBrekka;      ///< steps on the floors of the house
  ClipList footstepGrusBrekka;  ///< steps on gravel
  bool walkGrus = false;        ///< she walks on gravel

  /// Plays a uniformly random clip of the list for the ground once on the own source at volume 1.
  void step();

  /// The clip player's call: answers "step".
  bool onAnimationEvent(std::string_view operation) override;

  /// Takes the sound source of its own object.
  void awake() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace brekka
