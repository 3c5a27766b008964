/*
 * Decides by bounding spheres what is worth drawing and which lights to apply to it. worldSphere()
 * makes the sphere that the frustum, fog and light tests then take.
 */
#include "app/ViewCulling.h"

#include <algorithm>

namespace app {

BoundingSphere worldSphere(float meshRadius, const glm::mat4& model) {
  // The first three columns are the model's axes, and their lengths its scales: scales 1, 3 and 1
  // turn a radius of 2 into 6.
  float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                          glm::length(glm::vec3(model[2]))});
  return {glm::vec3(model[3]), meshRadius * scale};
}

ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) {
  // A clip-space point is inside when -w <= x, y, z <= w; each bound is a plane of the rows.
  glm::mat4 rows = glm::transpose(viewProjection);
  planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  // With unit normals the dot product in sees() is a distance, comparable with the radius.
  for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool ViewFrustum::sees(const BoundingSphere& sphere) const {
  return std::all_of(planes_.begin(), planes_.end(), [&](const glm::vec4& p) {
    return glm::dot(glm::vec3(p), sphere.centre) + p.w >= -sphere.radius;
  });
}

bool beyondFog(const BoundingSphere& sphere, glm::vec3 eye, float fogEnd) {
  return glm::distance(sphere.centre, eye) - sphere.radius > fogEnd;
}

std::vector<SceneLight> lightsReaching(const std::vector<SceneLight>& lights, const BoundingSphere& sphere,
                                       std::size_t count) {
  std::vector<SceneLight> reaching;
  for (const SceneLight& l : lights) {
    // The first matches in list order win, not the nearest.
    if (reaching.size() == count) break;
    if (glm::distance(l.position, sphere.centre) < l.range + sphere.radius) reaching.push_back(l);
  }
  return reaching;
}

}  // namespace app
