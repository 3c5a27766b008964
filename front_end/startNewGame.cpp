#include "front_end/startNewGame.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/ObjectNames.h"

namespace brekka {

void startNewGame::registerType(engine::ComponentRegistry& registry) { registry.add<startNewGame>(); }

void startNewGame::start() {
  auto* scenes = engine().system<engine::SceneManager>();
  if (!scenes) {
    engine::logLine("menu", "startNewGame: no scene module runs; \"" + std::string(kGameScene) + "\" cannot be loaded");
    return;
  }
  scenes->loadScene(kGameScene);
}

}  // namespace brekka
