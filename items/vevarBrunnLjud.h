#pragma once
// The well winch's crank sound: it plays, looping as its source says, while the player cranks,
// and stops as the cranking stops.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class AudioSource;
}

namespace brekka {

/// On the winch, with the sound source the crank plays on.
class vevarBrunnLjud : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "vevarBrunnLjud";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::AudioSource> audioSource;  ///< where the crank sounds
  const engine::SoundClip* vevLjud = nullptr;     ///< the crank's sound
  bool PlayerVevar = false;                       ///< the player cranks; set by playerVevar
  bool soundPlaying = false;                      ///< the crank sound has been started

  /// Engine call, every frame: starts the sound once while cranking, stops it otherwise.
  void update() override;
  /// The player cranks.
  void vevar() { PlayerVevar = true; }
  /// The player stops cranking.
  void vevarInte() { PlayerVevar = false; }
};

}  // namespace brekka
