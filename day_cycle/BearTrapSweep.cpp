/*
 * Finds the sprung traps first and destroys them afterwards, replacing the caller's old list in
 * between.
 */
#include "day_cycle/BearTrapSweep.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void sweepBearTraps(engine::Scene& scene, std::vector<engine::Ref<engine::SceneObject>>& beartraps) {
  const std::vector<engine::SceneObject*> found = scene.findAllWithTag(kSprungBearTrapTag);
  // Handles are made while the traps still exist.
  beartraps.assign(found.begin(), found.end());
  for (engine::SceneObject* trap : found) scene.destroy(*trap);
}

}  // namespace brekka
