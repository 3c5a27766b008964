#pragma once
// Materials: how a renderer draws its mesh. A material may be shared by many renderers; see
// Renderer::material() for how one renderer gets a copy of its own to change.

#include <string>

#include <glm/glm.hpp>

namespace engine {

class Texture;

/// Colour, shader and main texture of a surface.
struct Material {
  /// Tint with alpha, each component 0..1; alpha below 1 shows through with a transparent shader.
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  /// The shader by name, as the drawing backend knows it; "lit" is its plain lit surface.
  std::string shader = "lit";
  /// The picture drawn over the surface, tinted by `color`; nullptr draws the colour alone.
  const Texture* mainTexture = nullptr;
  /// Shift of the main texture in texture space (1 = one whole picture), for scrolling water.
  glm::vec2 textureOffset{0.0f, 0.0f};
};

}  // namespace engine
