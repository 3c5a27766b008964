#pragma once
// A music source that plays from the start and is faded by hand, one step per call.

#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Plays its object's own source at start; the scene's animations call the fades every frame
/// they want the volume to move.
class PlayMusic : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view kTypeName = "PlayMusic";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  static constexpr float kFadeRate = 0.2f;  ///< volume per second of one call's step

  const engine::SoundClip* screenSound = nullptr;  ///< the screen's sound, kept for the scene
  float volume = 0.0f;   ///< kept for the scene; the fades do not read it
  bool fading = false;   ///< kept for the scene; the fades do not read it

  /// Raises the source's volume by 0.2 × this frame's time.
  void fadeUp();
  /// Lowers the source's volume by 0.2 × this frame's time.
  void fadeDown();
  /// Stops the source.
  void stopAudio();
  /// The clip player's call: answers "fadeUp", "fadeDown" and "stopAudio".
  bool onAnimationEvent(std::string_view operation) override;

  /// Takes the sound source of its own object.
  void awake() override;
  /// Plays the source with the clip the scene gave it.
  void start() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace brekka
