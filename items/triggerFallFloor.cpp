/*
 * Drops the weak floor once, when the player enters the volume. One call does everything: it frees
 * the four pieces, sets holeOpen on placePlanka, sounds the fall and destroys its own object.
 */
#include "items/triggerFallFloor.h"

#include "audio/soundEffects.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "game/Tags.h"
#include "items/placePlanka.h"

namespace brekka {

using F = triggerFallFloor;

void triggerFallFloor::registerType(engine::ComponentRegistry& registry) {
  registry.add<F>()
      .field("bit1", &F::bit1)
      .field("bit2", &F::bit2)
      .field("bit3", &F::bit3)
      .field("bit4", &F::bit4)
      .field("placePlankTrigger", &F::placePlankTrigger)
      .field("soundHolder", &F::soundHolder);
}

void triggerFallFloor::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  for (engine::SceneObject* piece : {bit1.get(), bit2.get(), bit3.get(), bit4.get()}) {
    // A kinematic body is not moved by gravity; clearing the flag hands the piece to the physics
    // simulation.
    if (auto* body = engine::componentOf<engine::RigidBody>(piece)) body->setKinematic(false);
  }
  if (auto* hole = engine::componentOf<placePlanka>(placePlankTrigger)) hole->holeOpen = true;
  if (auto* sounds = engine::componentOf<soundEffects>(soundHolder)) sounds->playerFallFloor();
  engine().journal().post("weak floor gives way");
  // Removing the volume keeps the sound and the journal entry from repeating on a later step.
  scene().destroy(object());
}

}  // namespace brekka
