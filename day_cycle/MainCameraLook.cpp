/*
 * Finds the camera object first and its look component second, so without a camera both pointers
 * stay null, and a camera lacking the component gives a null look.
 */
#include "day_cycle/MainCameraLook.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "player/CameraFollowExample.h"

namespace brekka {

MainCameraLook findMainCameraLook(const engine::Scene& scene) {
  MainCameraLook found;
  found.camera = scene.find("Main Camera");
  if (found.camera) found.look = dynamic_cast<CameraFollowExample*>(found.camera->getComponent("CameraFollowExample"));
  return found;
}

}  // namespace brekka
