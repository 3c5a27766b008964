/*
 * Passes the keep-alive request to the scene object when the component wakes.
 */
#include "day_cycle/BetweenScenesValues.h"

#include "engine/core/SceneObject.h"

namespace brekka {

void BetweenScenesValues::registerType(engine::ComponentRegistry& registry) {
  registry.add<BetweenScenesValues>();
}

void BetweenScenesValues::awake() { object().keepAcrossLoads(); }

}  // namespace brekka
