#pragma once
// The noise sources the player sets off by walking in: hearing volumes and the clock.
//
// Each is a trigger volume that reacts at once when an object tagged "Player" enters it. It
// raises a noise by the player rule of enemy/NoiseMarker.h: the brain flags (her watchdog is not
// reset), and a marker at the volume, where the previous marker is renamed but kept. When the
// rule places no marker (only an old one was left), the volume makes no sound either.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The shared shape: a volume that calls Brekka when the player walks in.
class PlayerNoiseVolume : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Brekka;          ///< carries EnemyAIBrekka; set in the scene
  const engine::Template* spawnObject = nullptr;  ///< the marker template "TempNavObjects"

  /// Engine call: the player ("Player") entering raises a noise.
  void onTriggerEnter(engine::SceneObject& other) override;

 protected:
  /// What the volume does once the rule has placed a marker.
  virtual void markerPlaced() = 0;
};

/// A hearing volume: the player's noise there, with the player's sound.
class BrekkaHear : public PlayerNoiseVolume {
 public:
  static constexpr std::string_view kTypeName = "BrekkaHear";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  const engine::SoundClip* PlayerLjud = nullptr;  ///< played on the own sound source with a new marker

 protected:
  void markerPlaced() override;
};

/// The clock's volume: the player's noise there sets the clock ringing.
class klockaTrigger : public PlayerNoiseVolume {
 public:
  static constexpr std::string_view kTypeName = "klockaTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> ljudHolder;  ///< carries the clock's klockaRinger

 protected:
  void markerPlaced() override;
};

}  // namespace brekka
