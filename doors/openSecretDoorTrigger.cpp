/*
 * Answers a player's entry by starting the door's clip, revealing the sound object, removing the
 * volume and posting to the journal; objects with another tag change nothing.
 */
#include "doors/openSecretDoorTrigger.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {

void openSecretDoorTrigger::registerType(engine::ComponentRegistry& registry) {
  using T = openSecretDoorTrigger;
  registry.add<T>()
      .field("door", &T::door)
      .field("doorljud", &T::doorljud)
      .field("doorTrigger", &T::doorTrigger)
      .playsClip("SecretDoorOpen");
}

// Destroying the volume is what makes this happen once: a second entry finds no volume.
void openSecretDoorTrigger::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  // A door without a clip player skips only the clip; the sound, the removal and the journal entry
  // still follow.
  if (auto* player = engine::componentOf<engine::ClipPlayer>(door)) player->play("SecretDoorOpen");
  engine::show(doorljud, true);
  if (doorTrigger) object().scene().destroy(*doorTrigger);
  engine().journal().post("secret door opens");
}

}  // namespace brekka
