#pragma once
// What a frame need not draw or light. The software renderer pays for every pixel shaded and
// every light looped over, so the 3D pass skips renderers the camera cannot see (outside the view
// frustum, or wholly beyond the fog's end, where the fog colour covers them anyway) and lights
// each surface only with the lights whose reach touches it. Pure functions on bounding spheres,
// no GL.

#include <array>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "app/SceneLights.h"

namespace app {

/// A sphere that holds a drawn mesh, in world space.
struct BoundingSphere {
  glm::vec3 centre{0.0f};  ///< metres
  float radius = 0.0f;     ///< metres
};

/// The world sphere of a mesh whose vertices lie within `meshRadius` of its origin, drawn with
/// `model` (its largest axis scale stretches the radius).
BoundingSphere worldSphere(float meshRadius, const glm::mat4& model);

/// The six planes of a camera's view volume, taken from its view-projection matrix (OpenGL
/// clip space, depth -1 to 1).
class ViewFrustum {
 public:
  explicit ViewFrustum(const glm::mat4& viewProjection);
  /// True when some of the sphere may be inside the view volume.
  bool sees(const BoundingSphere& sphere) const;

 private:
  std::array<glm::vec4, 6> planes_;  // xyz inward unit normal, w distance
};

/// True when every point of the sphere lies farther than `fogEnd` metres from `eye`.
bool beyondFog(const BoundingSphere& sphere, glm::vec3 eye, float fogEnd);

/// The lights whose reach touches the sphere, in their order, at most `count`.
std::vector<SceneLight> lightsReaching(const std::vector<SceneLight>& lights, const BoundingSphere& sphere,
                                       std::size_t count);

}  // namespace app
