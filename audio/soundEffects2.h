#pragma once
// The second sound bank: the sword and the cries of the second hunter's fight.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Plays each clip once at the bank's world position, fully positional at volume 1, as the
/// main bank does; called by the fight's components and animations.
class soundEffects2 : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "soundEffects2";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  const engine::SoundClip* sword = nullptr;  ///< a sword swing
  const engine::SoundClip* pain = nullptr;   ///< a cry of pain
  const engine::SoundClip* die = nullptr;    ///< the death cry

  /// Plays `sword`.
  void swordSwing();
  /// Plays `pain`.
  void nivellaPain();
  /// Plays `die`.
  void nivellaDie();
};

}  // namespace brekka
