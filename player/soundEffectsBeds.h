#pragma once
// The sounds of one bed: the sting when Brekka finds the player under it.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The sound holder of one bed, placed at the bed.
class soundEffectsBeds : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "soundEffectsBeds";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  const engine::SoundClip* PCaught = nullptr;  ///< the sting of being found under the bed

  /// Plays `PCaught` once at the bed; called by the enemy brain once per under-bed catch.
  virtual void playerCaught();
};

}  // namespace brekka
