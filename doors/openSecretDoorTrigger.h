#pragma once
// The volume in the crack of the secret door between the store room and the crypt. The door's
// button opens the door a crack and shows this volume; a player squeezing into the crack swings
// the door open the rest of the way, once.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the secret door's trigger volume, hidden until the button is pressed.
class openSecretDoorTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "openSecretDoorTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> door;         ///< the secret door: its player plays "SecretDoorOpen"
  engine::Ref<engine::SceneObject> doorljud;     ///< hidden; its sound plays as it is shown
  engine::Ref<engine::SceneObject> doorTrigger;  ///< destroyed once the door swings open

  /// Engine call: the player entering opens the door and posts "secret door opens".
  void onTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace brekka
