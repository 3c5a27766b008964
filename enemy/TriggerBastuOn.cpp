/*
 * Switches the steam object on when something tagged as the player enters; other objects, or an
 * unset bastuSteam, change nothing.
 */
#include "enemy/TriggerBastuOn.h"

#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {

void TriggerBastuOn::registerType(engine::ComponentRegistry& registry) {
  registry.add<TriggerBastuOn>().field("bastuSteam", &TriggerBastuOn::bastuSteam);
}

void TriggerBastuOn::onTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag(kPlayerTag) && bastuSteam) bastuSteam->setActive(true);
}

}  // namespace brekka
