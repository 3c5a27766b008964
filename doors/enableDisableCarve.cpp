/*
 * Copies doorOpenCarve into the navigation obstacle of the same object every frame. The obstacle
 * is looked up once, in start, so one added later goes unnoticed.
 */
#include "doors/enableDisableCarve.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavObstacle.h"

namespace brekka {

void enableDisableCarve::registerType(engine::ComponentRegistry& registry) {
  registry.add<enableDisableCarve>().field("doorOpenCarve", &enableDisableCarve::doorOpenCarve);
}

void enableDisableCarve::start() {
  obstacle_ = object().getComponent<engine::NavObstacle>();
  if (!obstacle_) engine::logLine("doors", engine::describe(*this) + ": no navigation obstacle on its object, so it carves nothing");
}

void enableDisableCarve::update() {
  // Written each frame, so setting carve elsewhere does not last.
  if (obstacle_) obstacle_->carve = doorOpenCarve;
}

}  // namespace brekka
