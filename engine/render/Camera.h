#pragma once
// The camera: a perspective view from its object's world pose.

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RenderWorld;

/// A perspective camera; added to scene objects under the "camera" block. While enabled on an
/// active object it is listed in RenderWorld::cameras().
class Camera : public Component {
 public:
  static constexpr std::string_view kTypeName = "Camera";
  std::string_view typeName() const override { return kTypeName; }

  /// Vertical field of view in degrees, above 0 and below 180 (scene field "fieldOfView").
  float fieldOfView = 60.0f;
  /// Distance of the near clipping plane in metres, above 0 (scene field "nearClip").
  float nearClip = 0.3f;
  /// Distance of the far clipping plane in metres, beyond nearClip (scene field "farClip").
  float farClip = 1000.0f;
  /// Viewport width / height; the app sets it from the window.
  float aspect = 16.0f / 9.0f;

  /// The camera's view: its object's world position and rotation with this frustum.
  CameraView view() const;
  /// A world point in viewport coordinates: x, y in 0..1 on screen from the bottom left,
  /// z metres in front of the camera (negative behind it).
  glm::vec3 worldToViewport(glm::vec3 worldPoint) const;

  /// Lists the camera in the engine's RenderWorld (a log line when the engine has none).
  void onEnable() override;
  /// Takes the camera off the list.
  void onDisable() override;

 private:
  RenderWorld* world_ = nullptr;
};

}  // namespace engine
