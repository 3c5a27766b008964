#pragma once
// The game window and its OpenGL 3.3 core context (SDL2), made current on the calling thread.
// SDL's video subsystem starts with the first window and stops with it.

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace app {

/// One window with a current GL 3.3 core context; made by open(), closed by the destructor.
class GlContext {
 public:
  /// How the window is made.
  struct Settings {
    std::string title = "Brekka";  ///< the window's title
    int width = 1280;   ///< pixels
    int height = 720;   ///< pixels
    bool resizable = true;
    bool vsync = true;  ///< wait for the display between frames where the driver can
  };

  /// Opens the window; nullptr with `error` saying what failed (no display, no GL 3.3 core).
  static std::unique_ptr<GlContext> open(const Settings& settings, std::string& error);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  /// The SDL window, for the loop's event handling.
  SDL_Window* window() const { return window_; }
  /// The size of the frame being drawn, pixels.
  glm::ivec2 drawableSize() const;
  /// Shows the frame just drawn.
  void swap();
  /// Switches between the window and full screen at the desktop's resolution.
  void toggleFullscreen();
  /// The GL renderer's name ("llvmpipe ..." on the software renderer), for log lines.
  std::string rendererName() const;

 private:
  GlContext() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
};

}  // namespace app
