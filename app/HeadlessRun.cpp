#include "app/HeadlessRun.h"

#include <cmath>
#include <ostream>

#include "app/EventLog.h"
#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

namespace app {
namespace {

void print(std::ostream& out, EventLog& log) {
  for (const EventLog::Event& e : log.take()) out << eventLine(e.time, e.what) << '\n';
}

}  // namespace

std::filesystem::path contentFolder(const Options& options) {
  return options.content.empty() ? std::filesystem::path(BREKKA_CONTENT_DIR) : options.content;
}

int runHeadless(const Options& options, std::ostream& out, std::ostream& err) {
  std::unique_ptr<GameSession> game = GameSession::start(options, Backends::Headless, err);
  if (!game) return 1;
  engine::Engine& engine = game->engine;
  auto& log = engine.addSystem<EventLog>();
  out << eventLine(0.0, "start, seed " + std::to_string(options.seed)) << '\n';

  const float dt = static_cast<float>(1.0 / kHeadlessFramesPerSecond);
  const long frames = std::lround(options.seconds * kHeadlessFramesPerSecond);
  for (long i = 0; i < frames; ++i) {
    engine.frame(dt);
    print(out, log);
  }
  print(out, log);
  out << eventLine(engine.time().time, "end") << '\n';
  out.flush();
  return out ? 0 : 1;
}

}  // namespace app
