#pragma once
// Sounds of the player in bed: here the day-title sound.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Plays the sounds of lying in and leaving the bed on its object's sound source.
class SoundEffectsPlayerInBed : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SoundEffectsPlayerInBed";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  const engine::SoundClip* startText = nullptr;  ///< the day-title sound

  /// Plays `startText` on the own sound source.
  void startTextSound();
};

}  // namespace brekka
