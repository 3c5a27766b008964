#include "app/DesktopRun.h"

#include <cstdlib>
#include <ostream>

#include <SDL.h>

#include "app/ControlLayout.h"
#include "app/FixedStepClock.h"
#include "app/FrameRenderer.h"
#include "app/GameSession.h"
#include "app/Gamepads.h"
#include "app/GlContext.h"
#include "app/InputMapper.h"
#include "app/MainCamera.h"
#include "app/SdlEvents.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Reachability.h"
#include "engine/input/Input.h"

namespace app {
namespace {

// Seconds between probes of the network, which the game's ads and downloads read.
constexpr double kReachabilityPeriod = 10.0;

bool named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// The window's parts, made in order and closed in reverse.
struct Desktop {
  std::unique_ptr<GlContext> gl;
  std::unique_ptr<FrameRenderer> renderer;
  std::unique_ptr<Gamepads> pads;
};

bool openDesktop(Desktop& desktop, std::ostream& err) {
  std::string error;
  desktop.gl = GlContext::open({}, error);
  if (desktop.gl) desktop.renderer = FrameRenderer::create(error);
  if (!desktop.renderer) {
    err << "brekka: " << error << '\n' << headlessHint();
    return false;
  }
  engine::logLine("render", "drawing with " + desktop.gl->rendererName());
  desktop.pads = std::make_unique<Gamepads>();
  return true;
}

// Reads every waiting SDL event; false once the window was closed.
bool pollEvents(Desktop& desktop, InputMapper& mapper) {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    desktop.pads->handle(event);
    if (auto mapped = translateEvent(event)) mapper.handle(*mapped);
  }
  return open;
}

void syncPointer(InputMapper& mapper, bool& captured) {
  if (mapper.pointerCaptured() == captured) return;
  if (SDL_SetRelativeMouseMode(mapper.pointerCaptured() ? SDL_TRUE : SDL_FALSE) != 0) {
    engine::logLine("input", std::string("cannot capture the pointer (SDL: ") + SDL_GetError() + ")");
    mapper.setPointerCaptured(false);
  }
  captured = mapper.pointerCaptured();
}

// One simulation tick: the window's size, this tick's input, one engine frame.
void tick(GameSession& game, Desktop& desktop, InputMapper& mapper, float seconds) {
  fitToWindow(game.engine, desktop.gl->drawableSize());
  ControlLayout layout = readControlLayout(game.engine);
  if (auto* input = game.engine.system<engine::Input>()) applyCommands(mapper.frame(layout, seconds), *input);
  game.engine.frame(seconds);
}

bool quitRequested(GameSession& game) {
  const auto* device = game.engine.system<engine::Device>();
  return device && device->quitRequested();
}

}  // namespace

bool displayAvailable() { return named("DISPLAY") || named("WAYLAND_DISPLAY") || named("SDL_VIDEODRIVER"); }

std::string headlessHint() {
  return "brekka: to play without a window, run it headless: brekka --headless --seconds 60\n";
}

int runDesktop(const Options& options, std::ostream& err) {
  Desktop desktop;
  if (!openDesktop(desktop, err)) return 1;
  std::unique_ptr<GameSession> game = GameSession::start(options, Backends::Desktop, err);
  if (!game) return 1;
  auto* device = game->engine.system<engine::Device>();

  InputMapper mapper;
  FixedStepClock clock(1.0 / kTicksPerSecond, kMaxTicksPerLoop);
  const auto tickSeconds = static_cast<float>(clock.tickSeconds());
  const double counterRate = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double sinceProbe = kReachabilityPeriod;
  bool captured = false;
  for (bool running = true; running;) {
    running = pollEvents(desktop, mapper);
    syncPointer(mapper, captured);
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last) / counterRate;
    last = now;
    if ((sinceProbe += elapsed) >= kReachabilityPeriod && device) {
      device->setReachability(engine::probeReachability());
      sinceProbe = 0.0;
    }
    int due = clock.advance(elapsed);
    if (due == 0) {
      // Without vsync (a virtual display) this keeps the loop from spinning between ticks.
      SDL_Delay(1);
      continue;
    }
    for (int i = 0; i < due && running; ++i) {
      tick(*game, desktop, mapper, tickSeconds);
      running = !quitRequested(*game);
    }
    desktop.renderer->draw(game->engine, desktop.gl->drawableSize());
    desktop.gl->swap();
  }
  return 0;
}

}  // namespace app
