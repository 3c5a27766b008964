#pragma once
// One frame of the game on the current GL context: clear, the 3D pass, then the UI over it.

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/MeshLibrary.h"
#include "app/SceneRenderer.h"
#include "app/TextureCache.h"
#include "app/UiRenderer.h"

namespace engine {
class Engine;
}

namespace app {

/// The game's renderer; made once the GL context is current, destroyed before it.
class FrameRenderer {
 public:
  /// What one draw did, for benchmarks and tests.
  struct Stats {
    int renderers = 0;    ///< 3D renderers drawn
    int uiElements = 0;   ///< images, texts, drop-downs and sliders drawn
  };

  /// Builds meshes, shaders and the font atlas from `font`; nullptr with `error` saying why.
  static std::unique_ptr<FrameRenderer> create(std::string& error,
                                               const std::filesystem::path& font = TextAtlas::kGameFont);

  /// Fits the game to a `size` pixel frame and draws it into the bound framebuffer, with the
  /// app's `overlay` over it.
  Stats draw(engine::Engine& engine, glm::ivec2 size, const Overlay& overlay = {});

  /// The 3D pass, for its lighting.
  SceneRenderer& scene() { return *scene_; }

 private:
  FrameRenderer() = default;

  // Declared in the order they are needed; destroyed in reverse.
  std::unique_ptr<MeshLibrary> meshes_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
};

}  // namespace app
