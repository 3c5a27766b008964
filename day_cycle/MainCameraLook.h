#pragma once
// The player's camera "Main Camera" and its touch-look component, found by name at run time.

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace brekka {

class CameraFollowExample;

/// The object named "Main Camera" and its "CameraFollowExample" component; either may be null.
struct MainCameraLook {
  engine::SceneObject* camera = nullptr;
  CameraFollowExample* look = nullptr;
};

/// Looks up "Main Camera" among the active objects and takes its touch look by type name. The
/// caught and end-of-day components call it when they take or give back the view.
MainCameraLook findMainCameraLook(const engine::Scene& scene);

}  // namespace brekka
