/*
 * Combines the object's pose with the lens fields into a CameraView, and keeps the camera listed
 * in RenderWorld between onEnable() and onDisable().
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderWorld.h"

namespace engine {

CameraView Camera::view() const {
  CameraView v;
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.fieldOfView = fieldOfView;
  v.aspect = aspect;
  v.nearClip = nearClip;
  v.farClip = farClip;
  return v;
}

glm::vec3 Camera::worldToViewport(glm::vec3 worldPoint) const {
  // The namespace is needed: inside the class the plain name finds this one-argument member, not
  // the free function.
  return engine::worldToViewport(view(), worldPoint);
}

void Camera::onEnable() {
  world_ = engine().system<RenderWorld>();
  if (!world_) {
    logLine("render", describe(*this) +
                          ": the engine has no RenderWorld module, so the camera is not listed");
    return;
  }
  world_->addCamera(*this);
}

void Camera::onDisable() {
  // world_ is null when onEnable() found no RenderWorld, and then there is nothing to remove.
  if (world_) world_->removeCamera(*this);
  world_ = nullptr;
}

}  // namespace engine
