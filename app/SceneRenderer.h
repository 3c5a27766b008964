#pragma once
// Draws the scene's renderers from the main camera: primitive meshes with their material's
// colour, main texture and texture offset, lit by the scene's ambient, a lantern at the camera
// and the scene's point lights nearest the camera (SceneLights.h), under the scene's linear
// fog. Opaque surfaces first, near to far, then see-through ones (colour alpha below 1) from far
// to near. What the camera cannot see is skipped and each surface is lit only by the lights
// that reach it (ViewCulling.h).
// Needs a current GL context.
//
// Shader names: "unlit" draws the material's colour and texture as they are; every other name
// is the lit surface.

#include <glm/glm.hpp>

#include <vector>

#include "app/SceneLights.h"
#include "app/ShaderProgram.h"

namespace engine {
class Engine;
class RenderWorld;
}

namespace app {

class MeshLibrary;
class TextureCache;

/// The light the app puts in every scene, besides the scene's own ambient and point lights.
struct Lighting {
  glm::vec3 lanternColor{1.0f, 0.88f, 0.7f};   ///< the light carried at the camera
  float lanternRange = 25.0f;                  ///< metres to where it fades out
};

/// The 3D pass of a frame.
class SceneRenderer {
 public:
  /// The most scene point lights one draw lights with, besides the lantern.
  static constexpr int kMaxSceneLights = 8;
  /// The shader's light array: the lantern and the scene lights.
  static constexpr int kMaxLights = kMaxSceneLights + 1;

  /// Builds the shader; throws std::runtime_error when the driver refuses it.
  SceneRenderer(const MeshLibrary& meshes, TextureCache& textures);

  /// The colour the frame is cleared to: the fog's when fog is on, else a night sky.
  static glm::vec4 clearColor(engine::Engine& engine);
  /// Draws every visible renderer as the main camera sees it on a `size` pixel frame; nothing
  /// when the scene has no camera. Returns the number of renderers drawn.
  int draw(engine::Engine& engine, glm::ivec2 size);

  /// The lantern this renderer lights with; set before draw().
  Lighting lighting;

 private:
  struct Locations {
    int model, normalMatrix, viewProjection, uvOffset, color, texture, textured, lit, ambient, camera;
    int lightCount, lightPosition, lightColor, lightRange, fog, fogStart, fogEnd, fogColor;
  };

  const MeshLibrary& meshes_;
  TextureCache& textures_;
  ShaderProgram program_;
  Locations at_{};

  // The lantern and the scene lights nearest the eye, for this frame.
  std::vector<SceneLight> frameLights(const engine::RenderWorld& world, glm::vec3 eye) const;
  // Loads `lights` into the shader's light array.
  void setLights(const std::vector<SceneLight>& lights) const;
};

}  // namespace app
