#pragma once
// The generator: a start-up sound, then after 2 seconds its running loop. Its scene clip starts it
// with the clip event "startGen".

#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Generator sounds on its object's own source; the generator's scene animation calls startGen.
class generatorSound : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view kTypeName = "generatorSound";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  static constexpr double kStartSeconds = 2.0;  ///< from startGen to runGen, scaled seconds

  const engine::SoundClip* generatorStart = nullptr;  ///< the start-up sound
  /// The running sound, kept for the scene: runGen plays the clip the scene put on the source.
  const engine::SoundClip* generatorRun = nullptr;

  /// Plays `generatorStart` once on the own source, then runGen after 2 seconds.
  void startGen();
  /// Plays the own source with the clip the scene gave it.
  void runGen();

  /// The clip player's call: answers "startGen" and "runGen".
  bool onAnimationEvent(std::string_view operation) override;

  /// Takes the sound source of its own object.
  void awake() override;

 private:
  engine::Sequence startingUp();

  engine::Ref<engine::AudioSource> source_;
};

}  // namespace brekka
