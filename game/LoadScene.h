#pragma once
// Scene loads asked for by the game's components: the escape, the endings, the menu, a restart.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace brekka {

/// Asks for `scene` to replace the current one at the end of this frame; without a scene module
/// (a test's engine) a log line under `module` names `asking` and the scene, and nothing loads.
inline void loadSceneOrLog(const engine::Component& asking, std::string_view module, std::string_view scene) {
  auto* scenes = asking.engine().system<engine::SceneManager>();
  if (!scenes) {
    engine::logLine(module, engine::describe(asking) + ": no scene module runs; \"" + std::string(scene) +
                                "\" cannot load");
    return;
  }
  scenes->loadScene(scene);
}

}  // namespace brekka
