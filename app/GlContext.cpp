#include "app/GlContext.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <epoxy/gl.h>

namespace app {
namespace {

constexpr const char* kSoftwareHint =
    "; without a GPU, Mesa's software renderer provides it (package libgl1-mesa-dri; try LIBGL_ALWAYS_SOFTWARE=1)";

void askForCoreProfile() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The displays the environment names, as "DISPLAY=:0"; empty when it names none.
std::string namedDisplays() {
  std::string names;
  for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    if (variable(name).empty()) continue;
    names += (names.empty() ? "" : " or ") + std::string(name) + "=" + variable(name);
  }
  return names;
}

// Without SDL_VIDEODRIVER, SDL would fall back from a display that no server answers to an
// offscreen window nobody sees; the game keeps to the display it was given instead.
bool onNamedDisplay(std::string_view driver) {
  return !variable("SDL_VIDEODRIVER").empty() || driver == "x11" || driver == "wayland";
}

bool startVideo(std::string& error) {
  // X11 alone when that is all the environment names, so no Wayland client complains first.
  if (variable("SDL_VIDEODRIVER").empty() && variable("WAYLAND_DISPLAY").empty() && !variable("DISPLAY").empty()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  std::string displays = namedDisplays();
  std::string where = displays.empty() ? "no display for a window" : "no display server answers at " + displays;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = where + " (SDL: " + SDL_GetError() + ")";
    return false;
  }
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "no";
  if (!onNamedDisplay(driver)) {
    error = where + " (SDL found only its " + driver + " driver)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<GlContext> GlContext::open(const Settings& settings, std::string& error) {
  if (!startVideo(error)) return nullptr;
  std::unique_ptr<GlContext> gl(new GlContext());
  askForCoreProfile();
  Uint32 flags = SDL_WINDOW_OPENGL | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
  gl->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 settings.width, settings.height, flags);
  if (!gl->window_) {
    error = std::string("cannot open an OpenGL window (SDL: ") + SDL_GetError() + ")";
    return nullptr;
  }
  gl->context_ = SDL_GL_CreateContext(gl->window_);
  if (!gl->context_) {
    error = std::string("OpenGL 3.3 core profile is not available (SDL: ") + SDL_GetError() + ")" + kSoftwareHint;
    return nullptr;
  }
  if (epoxy_gl_version() < 33 || !epoxy_is_desktop_gl()) {
    error = "the driver gave OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10) + " where 3.3 core is needed" + kSoftwareHint;
    return nullptr;
  }
  // Adaptive vsync first, then plain vsync; a driver without either runs unsynchronised.
  if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!settings.vsync) SDL_GL_SetSwapInterval(0);
  return gl;
}

GlContext::~GlContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last subsystem out shuts SDL down, so its helpers (D-Bus and the like) go with it.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

glm::ivec2 GlContext::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

void GlContext::swap() { SDL_GL_SwapWindow(window_); }

void GlContext::toggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::string GlContext::rendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "unknown";
}

}  // namespace app
