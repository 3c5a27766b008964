#pragma once
// Which scene lights a frame is lit with. The shader takes a few point lights, so each frame
// keeps those that matter most to what the camera sees: the lights whose reach is nearest the
// camera. Pure functions, no GL.

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class RenderWorld;
}

namespace app {

/// A point light as the shader takes it.
struct SceneLight {
  glm::vec3 position{0.0f};  ///< world position, metres
  glm::vec3 color{0.0f};     ///< colour times intensity
  float range = 0.0f;        ///< metres to where its light has faded to nothing
};

/// The scene's listed lights that give any light (intensity and colour above 0), in the
/// RenderWorld's order.
std::vector<SceneLight> sceneLights(const engine::RenderWorld& world);

/// At most `count` of `lights` for a camera at `eye`, best first: ranked by how far the eye is
/// outside each light's reach (0 within it), then by distance to the light, then by list order.
/// So a wide light the camera stands in beats a small one just beside it.
std::vector<SceneLight> nearestLights(std::vector<SceneLight> lights, glm::vec3 eye, std::size_t count);

}  // namespace app
