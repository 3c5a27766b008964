/*
 * Forces the brain's seePlayer on while the player touches this volume and playerNearBrekka holds.
 * Stay and exit events share one test, and the brain is looked up anew on each event.
 */
#include "enemy/brekkaSeePlayerTrigger.h"

#include <string>

#include "enemy/EnemyAIBrekka.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {
void brekkaSeePlayerTrigger::registerType(engine::ComponentRegistry& registry) {
  registry.add<brekkaSeePlayerTrigger>()
      .field("brekka", &brekkaSeePlayerTrigger::brekka)
      .looksUpTag(std::string(kPlayerTag));
}

void brekkaSeePlayerTrigger::onTriggerStay(engine::SceneObject& other) { seeNearPlayer(other); }

// The player leaving this volume may still be within her proximity volume: she sees them go.
void brekkaSeePlayerTrigger::onTriggerExit(engine::SceneObject& other) { seeNearPlayer(other); }

void brekkaSeePlayerTrigger::seeNearPlayer(const engine::SceneObject& other) const {
  EnemyAIBrekka* sight = brain();
  // The flag is only ever raised here, so a failed test leaves her sight as it was.
  if (sight && other.compareTag(kPlayerTag) && sight->playerNearBrekka) sight->seePlayer = true;
}

EnemyAIBrekka* brekkaSeePlayerTrigger::brain() const {
  return brekka ? brekka->getComponent<EnemyAIBrekka>() : nullptr;
}

}  // namespace brekka
