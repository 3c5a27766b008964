/*
 * Gives the light its object's world position and keeps it listed in RenderWorld while enabled.
 */
#include "engine/render/PointLight.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderWorld.h"

namespace engine {

glm::vec3 PointLight::position() const { return transform().position(); }

void PointLight::onEnable() {
  world_ = engine().system<RenderWorld>();
  if (!world_) {
    logLine("render", describe(*this) +
                          ": the engine has no RenderWorld module, so the light is not listed");
    // world_ stays null, which tells onDisable() that the light was never listed.
    return;
  }
  world_->addLight(*this);
}

void PointLight::onDisable() {
  if (world_) world_->removeLight(*this);
  world_ = nullptr;
}

}  // namespace engine
