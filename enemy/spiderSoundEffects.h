#pragma once
// The spider's voice: its hiss on sight, its bite and its death cry.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the spider's sound holder; each operation plays its clip once, fully positional at the
/// holder, on a "One shot audio" object. Called by spiderControll.
class spiderSoundEffects : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "spiderSoundEffects";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  const engine::SoundClip* spiderSee = nullptr;     ///< it sees the player and starts its run
  const engine::SoundClip* SpiderAttack = nullptr;  ///< the bite
  const engine::SoundClip* SpiderDie = nullptr;     ///< its death

  /// Plays `spiderSee`.
  virtual void spiderSeePlayer();
  /// Plays `SpiderAttack`.
  virtual void spiderAttackPlayer();
  /// Plays `SpiderDie`.
  virtual void spiderDie();
};

}  // namespace brekka
