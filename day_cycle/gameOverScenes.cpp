/*
 * Marks its object on awake to outlive scene loads, and registers one float for the scene file.
 */
#include "day_cycle/gameOverScenes.h"

#include "engine/core/SceneObject.h"

namespace brekka {

void gameOverScenes::registerType(engine::ComponentRegistry& registry) {
  registry.add<gameOverScenes>().field("GameOverScenes", &gameOverScenes::GameOverScenes);
}

void gameOverScenes::awake() { object().keepAcrossLoads(); }

}  // namespace brekka
