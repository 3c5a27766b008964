#include "app/HeadlessRun.h"

#include <climits>
#include <cmath>
#include <ostream>

#include "app/GameSession.h"
#include "app/GameTick.h"
#include "app/MainCamera.h"
#include "app/PlaySetup.h"
#include "app/RunLog.h"
#include "engine/core/Engine.h"

namespace app {
namespace {

// Frames the run may take: --seconds, or with a script no bound unless --seconds was given.
long frameLimit(const Options& options, bool scripted) {
  if (scripted && !options.secondsGiven) return LONG_MAX;
  return std::lround(options.seconds * kHeadlessFramesPerSecond);
}

// Plays the frames: the script's input (if any) before each, its waits and watches after it.
// The frame in which the script finishes is the last.
long playFrames(GameSession& game, PlaySetup& setup, RunLog& log, long limit) {
  PlayerDevices devices;
  devices.screen = setup.screen.value_or(devices.screen);
  fitToWindow(game.engine, devices.screen);
  PlayRunner* runner = setup.runner.get();
  const float dt = static_cast<float>(1.0 / kHeadlessFramesPerSecond);
  long frame = 0;
  for (; frame < limit && !(runner && runner->finished()); ++frame) {
    FrameInput input;
    if (runner) input = runner->input(frame, game.engine, devices.mapper.pointerCaptured());
    runGameFrame(game.engine, devices, input, dt);
    std::vector<EventLog::Event> events = log.frameDone();
    if (runner) runner->observe(frame, events);
  }
  if (runner) runner->close(frame);
  return frame;
}

}  // namespace

std::filesystem::path contentFolder(const Options& options) {
  return options.content.empty() ? std::filesystem::path(BREKKA_CONTENT_DIR) : options.content;
}

int runHeadless(const Options& options, std::ostream& out, std::ostream& err) {
  std::string error;
  std::optional<PlaySetup> setup = setUpPlay(options, error);
  if (!setup) {
    err << "brekka: " << error << '\n';
    return 2;
  }
  std::unique_ptr<GameSession> game = GameSession::start(setup->options, Backends::Headless, err, setup->prefs);
  if (!game) return 1;
  std::vector<std::string> printed;
  RunLog log(*game, {&out, nullptr, setup->replay ? &printed : nullptr}, setup->options.seed);
  playFrames(*game, *setup, log, frameLimit(options, setup->runner != nullptr));
  log.end();
  int verdict = playVerdict(*setup, printed, err);
  return out ? verdict : 1;
}

}  // namespace app
