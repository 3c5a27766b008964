#pragma once
// Scene-wide render state: the fog settings and the list of live cameras. The app (and any
// test that uses cameras) adds it to the engine once: engine.addSystem<engine::RenderWorld>().
// It keeps its settings across scene loads; a scene that wants its own fog sets it when it loads.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"

namespace engine {

class Camera;

/// Linear distance fog over the whole view.
struct FogSettings {
  bool enabled = false;       ///< the fog switch
  float startDistance = 0.0f; ///< metres from the camera where the fog begins
  float endDistance = 300.0f; ///< metres from the camera where the fog hides everything
  glm::vec4 color{0.5f, 0.5f, 0.5f, 1.0f};  ///< fog colour, components 0..1
};

/// The render module's scene-wide state.
class RenderWorld : public System {
 public:
  /// The fog; game code changes it directly.
  FogSettings fog;

  /// Enabled cameras on active objects, earliest created object first. Which one is the main
  /// camera is the game's choice (by its tag or name).
  const std::vector<Camera*>& cameras() const { return cameras_; }

  /// Camera use: lists a camera as it is enabled and unlists it as it is disabled.
  void addCamera(Camera& camera);
  void removeCamera(Camera& camera);

 private:
  std::vector<Camera*> cameras_;
};

}  // namespace engine
