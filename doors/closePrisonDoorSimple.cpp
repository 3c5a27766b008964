/*
 * Turns the player's coming and going through a trigger volume into the playerHiding flag of
 * EnemyAIBrekka. Enter and exit share setHiding, which differs only in the value it writes.
 */
#include "doors/closePrisonDoorSimple.h"

#include "enemy/EnemyAIBrekka.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {

void closePrisonDoorSimple::registerType(engine::ComponentRegistry& registry) {
  using T = closePrisonDoorSimple;
  registry.add<T>().field("brekka", &T::brekka).field("prisonDoor", &T::prisonDoor);
}

void closePrisonDoorSimple::onTriggerEnter(engine::SceneObject& other) { setHiding(other, true); }

void closePrisonDoorSimple::onTriggerExit(engine::SceneObject& other) { setHiding(other, false); }

void closePrisonDoorSimple::setHiding(engine::SceneObject& other, bool hiding) {
  // Without this test any other object leaving the volume would clear the flag while the player
  // still stands inside.
  if (!other.compareTag(kPlayerTag)) return;
  if (auto* brain = engine::componentOf<EnemyAIBrekka>(brekka)) brain->playerHiding = hiding;
}

}  // namespace brekka
