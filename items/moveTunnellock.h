#pragma once
// The iron gate across the tunnel's mouth into the crypt: the first time the player comes to it
// from the tunnel it slides aside (its clip "TunnelLock") with its sound, and from then on the
// player passes its collider.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class CharacterMover;
}  // namespace engine

namespace brekka {

/// On the gate `TunnelLock`, with its trigger volume, clip player and sound source.
class moveTunnellock : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "moveTunnellock";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool LockMoved = false;                         ///< the gate has slid aside
  const engine::SoundClip* ObjectLjud = nullptr;  ///< the gate's sliding sound

  /// Engine call: the player comes to the gate.
  void onTriggerEnter(engine::SceneObject& other) override;

 private:
  void letPlayerPass(engine::SceneObject& player);
  void ignoreMover(engine::SceneObject& part, engine::CharacterMover& mover);
};

}  // namespace brekka
