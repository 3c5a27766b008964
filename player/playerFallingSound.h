#pragma once
// The wind of a fall: fades in while the player falls, out once the player lands.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace brekka {

/// On the fall-sound holder, with a sound source. The controller calls playerFalling in every
/// physics step of an armed fall and playerFallingNot in every grounded one.
class playerFallingSound : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerFallingSound";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Volume gained per second while the wind fades in.
  static constexpr float kFadeInRate = 2.2f;
  /// Volume lost per second while no fall goes on: silent half a second after full.
  static constexpr float kFadeOutRate = 2.0f;

  const engine::SoundClip* fallWindSound = nullptr;  ///< the wind clip
  bool soundPlaying = false;  ///< a fall goes on
  bool fadingSound = false;   ///< the wind is fading in

  /// The player falls: starts the wind when none plays, and its fade-in.
  void playerFalling();
  /// The player is on the ground: the wind fades out.
  void playerFallingNot();

  /// Engine call: finds the sound source on the own object.
  void awake() override;
  /// Engine call, every frame: the fades.
  void update() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace brekka
