/*
 * Builds the parts that draw a frame and runs them in a fixed order: fit, clear, 3D pass, UI,
 * overlay. The font atlas failing, or a part throwing a runtime_error, makes create() return
 * nullptr with a message instead of a half-built renderer.
 */
#include "app/FrameRenderer.h"

#include <stdexcept>

#include <epoxy/gl.h>

#include "app/MainCamera.h"

namespace app {

std::unique_ptr<FrameRenderer> FrameRenderer::create(std::string& error, const std::filesystem::path& font) {
  std::unique_ptr<TextAtlas> atlas = TextAtlas::bake(font, error);
  if (!atlas) return nullptr;
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<FrameRenderer> renderer(new FrameRenderer());
  try {
    renderer->meshes_ = std::make_unique<MeshLibrary>();
    renderer->textures_ = std::make_unique<TextureCache>();
    renderer->scene_ = std::make_unique<SceneRenderer>(*renderer->meshes_, *renderer->textures_);
    renderer->ui_ = std::make_unique<UiRenderer>(*renderer->textures_, std::move(atlas));
  } catch (const std::runtime_error& e) {
    error = e.what();
    return nullptr;
  }
  return renderer;
}

FrameRenderer::Stats FrameRenderer::draw(engine::Engine& engine, glm::ivec2 size, const Overlay& overlay) {
  fitToWindow(engine, size);
  glViewport(0, 0, size.x, size.y);
  glm::vec4 clear = SceneRenderer::clearColor(engine);
  glClearColor(clear.x, clear.y, clear.z, 1.0f);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Stats stats;
  stats.renderers = scene_->draw(engine, size);
  stats.uiElements = ui_->draw(engine, size);
  // Drawn last to lie over the game's UI, and left out of the counts.
  ui_->drawOverlay(overlay, size);
  return stats;
}

}  // namespace app
