#pragma once
// Draws the scene's renderers from the main camera: primitive meshes with their material's
// colour, main texture and texture offset, lit by a dim ambient and a lantern at the camera,
// under the scene's linear fog. Opaque surfaces first, then see-through ones (colour alpha
// below 1) from far to near. Needs a current GL context.
//
// Shader names: "unlit" draws the material's colour and texture as they are; every other name
// is the lit surface.

#include <glm/glm.hpp>

#include "app/ShaderProgram.h"

namespace engine {
class Engine;
}

namespace app {

class MeshLibrary;
class TextureCache;

/// The light the app puts in every scene.
struct Lighting {
  glm::vec3 ambient{0.22f, 0.22f, 0.26f};      ///< light everywhere, 0..1 per channel
  glm::vec3 lanternColor{1.0f, 0.88f, 0.7f};   ///< the light carried at the camera
  float lanternRange = 25.0f;                  ///< metres to where it fades out
};

/// The 3D pass of a frame.
class SceneRenderer {
 public:
  /// The most point lights one draw lights with (the shader's array size).
  static constexpr int kMaxLights = 4;

  /// Builds the shader; throws std::runtime_error when the driver refuses it.
  SceneRenderer(const MeshLibrary& meshes, TextureCache& textures);

  /// The colour the frame is cleared to: the fog's when fog is on, else a night sky.
  static glm::vec4 clearColor(engine::Engine& engine);
  /// Draws every visible renderer as the main camera sees it on a `size` pixel frame; nothing
  /// when the scene has no camera. Returns the number of renderers drawn.
  int draw(engine::Engine& engine, glm::ivec2 size);

  /// The ambient and the lantern this renderer lights with; set before draw().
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
};

}  // namespace app
