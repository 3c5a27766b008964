/*
 * Teleports the referenced player when this component's object enters a volume carrying the reset
 * tag; registration declares that tag along with the two fields.
 */
#include "day_cycle/playerResetFloor.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Tags.h"

namespace brekka {
void playerResetFloor::registerType(engine::ComponentRegistry& registry) {
  registry.add<playerResetFloor>()
      .field("player", &playerResetFloor::player)
      .field("playerResetPos", &playerResetFloor::playerResetPos)
      .looksUpTag(std::string(kResetFloorTag));
}

void playerResetFloor::onTriggerEnter(engine::SceneObject& other) {
  // With either reference unset the volume does nothing.
  if (!other.compareTag(kResetFloorTag) || !player || !playerResetPos) return;
  player->transform().setPosition(playerResetPos->position());
}

}  // namespace brekka
