#pragma once
// Scene-wide render state: the ambient light, the fog settings and the lists of live cameras and
// point lights. The app (and any test that uses cameras or lights) adds it to the engine once:
// engine.addSystem<engine::RenderWorld>(). It keeps its settings across scene loads; a scene that
// wants its own ambient and fog sets them when it loads (a RenderSettings component).

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"

namespace engine {

class Camera;
class PointLight;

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
  /// The ambient light a scene starts with unless it sets its own, components 0..1.
  static constexpr glm::vec3 kDefaultAmbient{0.22f, 0.22f, 0.26f};

  /// The fog; game code changes it directly.
  FogSettings fog;
  /// Light on every lit surface from everywhere, components 0..1.
  glm::vec3 ambient = kDefaultAmbient;

  /// Enabled cameras on active objects, earliest created object first. Which one is the main
  /// camera is the game's choice (by its tag or name).
  const std::vector<Camera*>& cameras() const { return cameras_; }

  /// Camera use: lists a camera as it is enabled and unlists it as it is disabled.
  void addCamera(Camera& camera);
  void removeCamera(Camera& camera);

  /// Enabled point lights on active objects, earliest created object first.
  const std::vector<PointLight*>& lights() const { return lights_; }

  /// PointLight use: lists a light as it is enabled and unlists it as it is disabled.
  void addLight(PointLight& light);
  void removeLight(PointLight& light);

 private:
  std::vector<Camera*> cameras_;
  std::vector<PointLight*> lights_;
};

}  // namespace engine
