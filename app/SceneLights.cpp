/*
 * Turns the world's point lights into shader-ready values and, from such a list, picks the few
 * that matter most to one eye position.
 */
#include "app/SceneLights.h"

#include <algorithm>

#include "engine/render/PointLight.h"
#include "engine/render/RenderWorld.h"

namespace app {

std::vector<SceneLight> sceneLights(const engine::RenderWorld& world) {
  std::vector<SceneLight> lights;
  for (const engine::PointLight* light : world.lights()) {
    const glm::vec3 color = light->color * light->intensity;
    // One channel above 0 is enough to keep a light.
    if (color.x <= 0.0f && color.y <= 0.0f && color.z <= 0.0f) continue;
    lights.push_back({light->position(), color, light->range});
  }
  return lights;
}

std::vector<SceneLight> nearestLights(std::vector<SceneLight> lights, glm::vec3 eye, std::size_t count) {
  // An eye 10 m from a light of range 12 scores 0, and 3 m from one of range 1 scores 2, so the
  // farther, wider light ranks first.
  auto outside = [eye](const SceneLight& l) { return std::max(0.0f, glm::distance(eye, l.position) - l.range); };
  // Stable, so equal lights keep the scene's order and a frame never flickers between them.
  std::stable_sort(lights.begin(), lights.end(), [&](const SceneLight& a, const SceneLight& b) {
    const float oa = outside(a), ob = outside(b);
    if (oa != ob) return oa < ob;
    return glm::distance(eye, a.position) < glm::distance(eye, b.position);
  });
  if (lights.size() > count) lights.resize(count);
  return lights;
}

}  // namespace app
