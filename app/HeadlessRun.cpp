#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

namespace app {
namespace {

void printLine(std::ostream& out, double gameTime, const std::string& what) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%8.2f", gameTime);
  out << stamp << "  " << what << '\n';
}

}  // namespace

std::filesystem::path contentFolder(const Options& options) {
  return options.content.empty() ? std::filesystem::path(BREKKA_CONTENT_DIR) : options.content;
}

int runHeadless(const Options& options, std::ostream& out, std::ostream& err) {
  std::unique_ptr<GameSession> game = GameSession::start(options, Backends::Headless, err);
  if (!game) return 1;
  engine::Engine& engine = game->engine;
  engine::SceneManager& scenes = *game->scenes;
  printLine(out, 0.0, "scene " + scenes.activeScene() + " loaded");
  scenes.onSceneLoaded([&](const std::string& name) { printLine(out, engine.time().time, "scene " + name + " loaded"); });

  const float dt = static_cast<float>(1.0 / kHeadlessFramesPerSecond);
  const long frames = std::lround(options.seconds * kHeadlessFramesPerSecond);
  long nextSecond = 1;
  for (long i = 0; i < frames; ++i) {
    engine.frame(dt);
    // One line per whole game second; the small margin absorbs float summation.
    if (engine.time().time + 1e-6 >= static_cast<double>(nextSecond)) {
      printLine(out, engine.time().time, "game second");
      ++nextSecond;
    }
  }
  out.flush();
  return out ? 0 : 1;
}

}  // namespace app
