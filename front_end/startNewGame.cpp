/*
 * Registers a component without fields whose start() asks for the game scene at once.
 */
#include "front_end/startNewGame.h"

#include "game/LoadScene.h"
#include "game/ObjectNames.h"

namespace brekka {

void startNewGame::registerType(engine::ComponentRegistry& registry) { registry.add<startNewGame>(); }

void startNewGame::start() {
  loadSceneOrLog(*this, "menu", kGameScene);
}

}  // namespace brekka
