/*
 * Counts a timer down once destroyBrokenCardorr is set, then removes its own object from the
 * scene.
 */
#include "doors/destroyCarDoor.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace brekka {

void destroyCarDoor::registerType(engine::ComponentRegistry& registry) {
  registry.add<destroyCarDoor>()
      .field("brokenCardoorTimer", &destroyCarDoor::brokenCardoorTimer)
      .field("destroyBrokenCardorr", &destroyCarDoor::destroyBrokenCardorr);
}

void destroyCarDoor::update() {
  // Until the flag is set the timer keeps its value, so no time is lost beforehand.
  if (!destroyBrokenCardorr) return;
  brokenCardoorTimer -= time().deltaTime();
  if (brokenCardoorTimer <= 0.0f) scene().destroy(object());
}

}  // namespace brekka
