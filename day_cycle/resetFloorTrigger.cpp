/*
 * Shows one object and destroys another when something with the player's tag enters the volume.
 */
#include "day_cycle/resetFloorTrigger.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {
void resetFloorTrigger::registerType(engine::ComponentRegistry& registry) {
  registry.add<resetFloorTrigger>()
      .field("bats", &resetFloorTrigger::bats)
      .field("triggerHolder", &resetFloorTrigger::triggerHolder)
      .looksUpTag(std::string(kPlayerTag));
}

void resetFloorTrigger::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  if (bats) bats->setActive(true);
  // Done last, since the holder may carry this component; left unset, the volume stays and fires
  // again.
  if (triggerHolder) scene().destroy(*triggerHolder);
}

}  // namespace brekka
