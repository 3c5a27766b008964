#include "app/DesktopRun.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <ostream>

#include <SDL.h>

#include "app/AdPlaceholder.h"
#include "app/ControlLayout.h"
#include "app/FixedStepClock.h"
#include "app/FrameCapture.h"
#include "app/FrameRenderer.h"
#include "app/GameSession.h"
#include "app/Gamepads.h"
#include "app/GlContext.h"
#include "app/GameTick.h"
#include "app/InputMapper.h"
#include "app/InputRecording.h"
#include "app/PlaySetup.h"
#include "app/RunLog.h"
#include "app/MainCamera.h"
#include "app/SdlEvents.h"
#include "engine/audio/AudioWorld.h"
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

// Real seconds between the frames drawn while the window is out of focus and the game waits.
constexpr int kUnfocusedWaitMs = 100;

// The window's parts, made in order and closed in reverse.
struct Desktop {
  std::unique_ptr<GlContext> gl;
  std::unique_ptr<FrameRenderer> renderer;
  std::unique_ptr<Gamepads> pads;
  bool focused = true;
  bool soundPausedHere = false;  // the loop paused the sound for the lost focus, not the game
};

// The window's own keys, which never reach the game: F11 and Alt+Enter switch full screen.
bool fullscreenKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  SDL_Scancode code = event.key.keysym.scancode;
  bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
  return code == SDL_SCANCODE_F11 || (enter && (event.key.keysym.mod & KMOD_ALT) != 0);
}

void noteFocus(Desktop& desktop, const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return;
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) desktop.focused = true;
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) desktop.focused = false;
}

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

// Reads every waiting SDL event into `pending`; false once the window was closed.
bool pollEvents(Desktop& desktop, FrameInput& pending) {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    if (fullscreenKey(event)) {
      desktop.gl->toggleFullscreen();
      continue;
    }
    noteFocus(desktop, event);
    desktop.pads->handle(event);
    if (auto mapped = translateEvent(event)) pending.emplace_back(*mapped);
  }
  return open;
}

// Follows the mapper's capture with SDL's; a window that cannot capture frees the pointer
// through the next frame's input, so a recording sees it too.
void syncPointer(const InputMapper& mapper, bool& captured, FrameInput& pending) {
  if (mapper.pointerCaptured() == captured) return;
  if (SDL_SetRelativeMouseMode(mapper.pointerCaptured() ? SDL_TRUE : SDL_FALSE) != 0) {
    engine::logLine("input", std::string("cannot capture the pointer (SDL: ") + SDL_GetError() + ")");
    pending.emplace_back(DesktopEvent{PointerCaptureSet{false}});
    captured = false;
    return;
  }
  captured = mapper.pointerCaptured();
}

bool quitRequested(GameSession& game) {
  const auto* device = game.engine.system<engine::Device>();
  return device && device->quitRequested();
}

// A window run: the game, the player's devices, and the script, recording and lines it may have.
struct WindowRun {
  GameSession& game;
  PlaySetup& setup;
  PlayerDevices devices;
  std::unique_ptr<RunLog> log;
  std::unique_ptr<InputRecording> recording;
  std::vector<std::string> printed;  // the lines, for a replay's check
  FrameInput pending;  // what the devices did since the last tick
  long frame = 0;
  engine::Reachability network = engine::Reachability::NotReachable;
};

// The window's size and the network's state, as input for the next tick when they changed. A
// script's own screen holds while it runs.
void noteChanges(WindowRun& run, glm::ivec2 drawable, bool probeNetwork) {
  if (!run.setup.screen && drawable.x > 0 && drawable.y > 0 && drawable != run.devices.screen) {
    run.pending.emplace_back(ScreenSize{drawable});
    run.devices.screen = drawable;
  }
  if (probeNetwork && !run.setup.runner) {
    engine::Reachability now = engine::probeReachability();
    if (now != run.network) run.pending.emplace_back(NetworkState{now});
    run.network = now;
  }
}

// One simulation tick: the devices' input and the script's, recorded, then one engine frame.
void tick(WindowRun& run, float seconds) {
  FrameInput input = std::move(run.pending);
  run.pending.clear();
  if (PlayRunner* runner = run.setup.runner.get()) {
    FrameInput scripted = runner->input(run.frame, run.game.engine, run.devices.mapper.pointerCaptured());
    input.insert(input.end(), scripted.begin(), scripted.end());
  }
  if (run.recording) run.recording->input(run.frame, input);
  runGameFrame(run.game.engine, run.devices, input, seconds);
  if (run.log) {
    std::vector<EventLog::Event> events = run.log->frameDone();
    if (run.setup.runner) run.setup.runner->observe(run.frame, events);
  }
  ++run.frame;
}

// Saves the frame just drawn when a script's "screenshot" line asked for it.
void saveScreenshot(WindowRun& run, glm::ivec2 size) {
  std::string file = run.setup.runner ? run.setup.runner->takeScreenshot() : std::string();
  if (file.empty()) return;
  std::string error;
  if (savePng(captureFrame(size), file, error)) engine::logLine("render", "screenshot saved to " + file);
  else engine::logLine("render", "screenshot not saved: " + error);
}

// The app's panels over the game: the controls card while it shows, a covering ad's placeholder,
// and the word that the game waits while the window is out of focus.
Overlay overlayOf(engine::Engine& engine, const PlayerDevices& devices, bool waiting) {
  Overlay overlay;
  if (std::vector<std::string> captions = devices.captions.lines(); !captions.empty()) {
    overlay.push_back(layOutCaptions(captions, devices.screen));
  }
  if (devices.card.shown()) overlay.push_back(layOutControlsCard(devices.screen));
  if (interstitialShown(engine)) overlay.push_back(layOutAdPlaceholder(devices.screen));
  if (waiting) overlay.push_back(layOutNote("Paused: click the window to go on", devices.screen));
  return overlay;
}

// A player's game waits while its window is out of focus, sound and all; a script's never does.
bool waitsForFocus(const WindowRun& run, const Desktop& desktop) { return !desktop.focused && !run.setup.runner; }

void holdSound(WindowRun& run, Desktop& desktop, bool hold) {
  auto* audio = run.game.engine.system<engine::AudioWorld>();
  if (!audio || hold == desktop.soundPausedHere) return;
  // Sound the game paused itself (an advert) stays as the game left it.
  if (hold && audio->paused()) return;
  audio->setPaused(hold);
  desktop.soundPausedHere = hold;
}

void drawFrame(WindowRun& run, Desktop& desktop, bool waiting) {
  // Drawn on the screen the game laid out on (a script's own, else the window's).
  desktop.renderer->draw(run.game.engine, run.devices.screen, overlayOf(run.game.engine, run.devices, waiting));
  saveScreenshot(run, run.devices.screen);
  desktop.gl->swap();
}

bool scriptDone(const WindowRun& run) { return run.setup.runner && run.setup.runner->finished(); }

// The loop of the window: real time into fixed ticks, each drawn frame after its ticks.
void runWindow(WindowRun& run, Desktop& desktop) {
  FixedStepClock clock(1.0 / kTicksPerSecond, kMaxTicksPerLoop);
  const auto tickSeconds = static_cast<float>(clock.tickSeconds());
  const double counterRate = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double sinceProbe = kReachabilityPeriod;
  bool captured = false;
  for (bool running = true; running && !scriptDone(run);) {
    running = pollEvents(desktop, run.pending);
    bool waiting = waitsForFocus(run, desktop);
    holdSound(run, desktop, waiting);
    if (waiting) {
      // No ticks and no catching up afterwards: the game goes on where it stopped.
      drawFrame(run, desktop, true);
      SDL_WaitEventTimeout(nullptr, kUnfocusedWaitMs);
      last = SDL_GetPerformanceCounter();
      continue;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last) / counterRate;
    last = now;
    bool probe = (sinceProbe += elapsed) >= kReachabilityPeriod;
    if (probe) sinceProbe = 0.0;
    noteChanges(run, desktop.gl->drawableSize(), probe);
    int due = clock.advance(elapsed);
    if (due == 0) {
      // Without vsync (a virtual display) the loop sleeps to the next tick instead of spinning.
      SDL_Delay(static_cast<Uint32>(clock.untilNextTick() * 1000.0));
      continue;
    }
    for (int i = 0; i < due && running && !scriptDone(run); ++i) {
      tick(run, tickSeconds);
      running = !quitRequested(run.game);
    }
    syncPointer(run.devices.mapper, captured, run.pending);
    drawFrame(run, desktop, false);
  }
}

// The run's end: the end lines, the script's verdict and a replay's check; the exit code.
int finish(WindowRun& run, std::ostream& err) {
  if (run.setup.runner) run.setup.runner->close(run.frame);
  // The end line names the last frame that ran, which a replay runs as its last.
  if (run.recording) run.recording->end(std::max(run.frame - 1, 0L));
  if (run.log) run.log->end();
  int status = playVerdict(run.setup, run.printed, err);
  if (run.recording && !run.recording->good()) {
    err << "brekka: could not write all of the recording " << run.recording->path().string() << '\n';
    status = 1;
  }
  return status;
}

}  // namespace

bool displayAvailable() { return named("DISPLAY") || named("WAYLAND_DISPLAY") || named("SDL_VIDEODRIVER"); }

std::string headlessHint() {
  return "brekka: to play without a window, run it headless: brekka --headless --seconds 60\n";
}

int runDesktop(const Options& options, std::ostream& err) {
  std::string error;
  std::optional<PlaySetup> setup = setUpPlay(options, error);
  if (!setup) {
    err << "brekka: " << error << '\n';
    return 2;
  }
  Desktop desktop;
  if (!openDesktop(desktop, err)) return 1;
  if (setup->screen) SDL_SetWindowSize(desktop.gl->window(), setup->screen->x, setup->screen->y);
  // A player's game starts the way the game does; a script starts where it says.
  if (!setup->runner) setup->options.startUp = true;
  std::unique_ptr<GameSession> game = GameSession::start(setup->options, Backends::Desktop, err, setup->prefs);
  if (!game) return 1;

  WindowRun run{*game, *setup, {}, {}, {}, {}, {}, 0, engine::Reachability::NotReachable};
  run.devices.screen = setup->screen.value_or(desktop.gl->drawableSize());
  fitToWindow(game->engine, run.devices.screen);
  if (!options.record.empty()) {
    run.recording = InputRecording::create(options.record, error);
    if (!run.recording) {
      err << "brekka: " << error << '\n';
      return 1;
    }
    run.recording->header(setup->options.seed, run.devices.screen, game->scenes->activeScene(),
                          preferenceEntries(game->engine.preferences()));
  }
  // Lines go to the terminal while a script or a recording runs; a plain game prints none.
  if (run.recording || run.setup.runner) {
    RunLogSinks sinks{&std::cout, run.recording.get(), run.setup.replay ? &run.printed : nullptr};
    run.log = std::make_unique<RunLog>(*game, sinks, setup->options.seed);
  }
  runWindow(run, desktop);
  return finish(run, err);
}

}  // namespace app
