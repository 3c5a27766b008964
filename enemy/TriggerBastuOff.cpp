/*
 * Switches the steam object off when something tagged as the player enters; other objects, or an
 * unset bastuSteam, change nothing.
 */
#include "enemy/TriggerBastuOff.h"

#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {

void TriggerBastuOff::registerType(engine::ComponentRegistry& registry) {
  registry.add<TriggerBastuOff>().field("bastuSteam", &TriggerBastuOff::bastuSteam);
}

void TriggerBastuOff::onTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag(kPlayerTag) && bastuSteam) bastuSteam->setActive(false);
}

}  // namespace brekka
