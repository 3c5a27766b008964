#include "day_cycle/BearTrapSweep.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void sweepBearTraps(engine::Scene& scene, std::vector<engine::SceneObject*>& beartraps) {
  beartraps = scene.findAllWithTag(kSprungBearTrapTag);
  for (engine::SceneObject*& trap : beartraps) {
    scene.destroy(*trap);
    trap = nullptr;
  }
}

}  // namespace brekka
