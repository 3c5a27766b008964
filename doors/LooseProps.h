#pragma once
// The loose props of the house: small components on things that fall, get pushed or ride along
// when something touches them. Each is told by what sets it off.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On a box that can fall: it thuds each time it comes down on the forest floor ("Terrain").
class boxFall : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "boxFall";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  const engine::SoundClip* boxLjud = nullptr;  ///< the thud, on the box's own sound source

  /// Engine call: the box's volume meets the ground.
  void onTriggerEnter(engine::SceneObject& other) override;
};

/// On a loose painting: the player or an arrow touching it brings it down.
class rivNerTavla : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "rivNerTavla";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Engine call: its rigid body stops being kinematic, so it falls.
  void onTriggerEnter(engine::SceneObject& other) override;
};

/// On a loose object standing on furniture: the player's first touch sets it loose to be
/// pushed over (the player's pushRigidbody) and plays its sound.
class disableKinematic : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "disableKinematic";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  const engine::SoundClip* sound = nullptr;  ///< played at the object as it comes loose; may be unset
  bool done = false;                         ///< it came loose; later touches do nothing

  /// Engine call: the player touching it the first time.
  void onTriggerEnter(engine::SceneObject& other) override;
};

/// On an object lying in a drawer: the drawer ("ByroLoda" or "Loda") coming into its volume
/// takes it along, so it opens and shuts with the drawer.
class objectIsMoving : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "objectIsMoving";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Engine call: becomes the drawer's child, keeping its place in the world.
  void onTriggerEnter(engine::SceneObject& other) override;
};

/// On something flung from where the player stands: once, as it starts, a force of 500 times
/// the way from the player to it throws it off.
class adForceToBody : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "adForceToBody";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Newtons per metre of the way from the player.
  static constexpr float kForcePerMetre = 500.0f;

  engine::Ref<engine::SceneObject> player;  ///< the player, looked up by the name "Player" at start

  /// Engine call, once: throws the object.
  void start() override;
};

/// Registers the loose props; called by the folder's registration.
void registerLooseProps(engine::ComponentRegistry& registry);

}  // namespace brekka
