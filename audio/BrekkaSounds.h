#pragma once
// Brekka's voice: a random laugh on her own sound source, or her cackle at her position.

#include <string_view>

#include "audio/RandomClip.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Laughs for Brekka's object; her animations and the enemy components call the operations.
class BrekkaSounds : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view kTypeName = "BrekkaSounds";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  ClipList Glaugh;                            ///< laughs, one picked at random per startBrekkaSound
  const engine::SoundClip* skratt = nullptr;  ///< the laugh of brekkaSkrattar

  /// Puts a uniformly random clip of `Glaugh` on the own sound source and plays it.
  void startBrekkaSound();
  /// Plays `skratt` once at this object's position, fully positional at volume 1.
  void brekkaSkrattar();
  /// The clip player's call: answers "startBrekkaSound" and "brekkaSkrattar".
  bool onAnimationEvent(std::string_view operation) override;

  /// Takes the sound source of its own object.
  void awake() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace brekka
