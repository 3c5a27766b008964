#pragma once
// Draws the screen-space UI over the 3D: images (colour and alpha, texture, fill), texts,
// drop-down lists and this frame's immediate-mode sliders. Images, texts and drop-downs go in
// the creation order of their objects (an object's components in their order), sliders last, in
// call order. Needs a current GL context.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "app/Overlay.h"
#include "app/ShaderProgram.h"
#include "app/TextAtlas.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Engine;
class UiDropdown;
class UiImage;
class UiText;
}

namespace app {

class TextureCache;

/// The UI pass of a frame.
class UiRenderer {
 public:
  /// Builds the shader (throws std::runtime_error when the driver refuses it) and uploads the
  /// atlas of `font`.
  UiRenderer(TextureCache& textures, std::unique_ptr<TextAtlas> font);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Draws the UI of `engine` on a frame of `size` pixels. Returns the number of elements drawn.
  int draw(engine::Engine& engine, glm::ivec2 size);
  /// Draws the app's own panels over everything else on a frame of `size` pixels.
  void drawOverlay(const Overlay& overlay, glm::ivec2 size);

 private:
  enum class Fill { Colour = 0, Picture = 1, Coverage = 2 };
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
  };

  void beginPass(glm::ivec2 size);
  void endPass();
  bool drawImage(const engine::UiImage& image);
  bool drawText(const engine::UiText& text);
  bool drawDropdown(const engine::UiDropdown& dropdown);
  void drawLabel(std::string_view text, int fontSize, engine::TextAlignment alignment, const engine::UiRect& box,
                 glm::vec4 color);
  void addQuad(const engine::UiRect& rect, glm::vec2 uvMin, glm::vec2 uvMax);
  void flush(Fill fill, glm::vec4 color, unsigned texture);

  TextureCache& textures_;
  std::unique_ptr<TextAtlas> font_;
  ShaderProgram program_;
  int screenAt_, colorAt_, modeAt_, textureAt_;
  unsigned fontTexture_ = 0;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace app
