// Cost of one game frame of the shipped house slice (content/), past day one's wake-up with
// Brekka on her rounds: the simulation alone, and simulation plus drawing at 1280 x 720 on
// whatever GL the display offers (llvmpipe under Xvfb: run
// `xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_game`). Each reports the median
// frame in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <vector>

#include "app/DesktopRun.h"
#include "app/FrameRenderer.h"
#include "app/GameSession.h"
#include "app/GlContext.h"
#include "day_cycle/startNewDay.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 3000;

// The game scene with the player out of bed: up to 40 s of day one are run first.
std::unique_ptr<app::GameSession> slice(benchmark::State& state) {
  app::Options options;
  options.content = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
  std::ostringstream err;
  auto game = app::GameSession::start(options, app::Backends::Headless, err);
  if (!game) {
    state.SkipWithError(err.str().c_str());
    return nullptr;
  }
  engine::SceneObject* controller = game->engine.scene().find("GameController");
  auto* day = controller ? controller->getComponent<brekka::startNewDay>() : nullptr;
  for (int i = 0; day && day->Player && !day->Player->activeSelf() && i < 60 * 40; ++i) game->engine.frame(kFrame);
  if (!day || !day->Player || !day->Player->activeSelf()) {
    state.SkipWithError("the player never got out of bed");
    return nullptr;
  }
  return game;
}

// Runs `frame` once per iteration and reports the median of the measured frames.
template <typename Frame>
void measure(benchmark::State& state, Frame frame) {
  std::vector<double> micros;
  micros.reserve(kFrames);
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    frame();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(micros.begin(), micros.begin() + static_cast<std::ptrdiff_t>(micros.size() / 2), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
}

void GameFrameHeadless(benchmark::State& state) {
  auto game = slice(state);
  if (!game) return;
  measure(state, [&] { game->engine.frame(kFrame); });
}
BENCHMARK(GameFrameHeadless)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void GameFrameRendered(benchmark::State& state) {
  if (!app::displayAvailable()) {
    state.SkipWithError("no display; run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
    return;
  }
  std::string error;
  auto gl = app::GlContext::open({"Brekka benchmark", 1280, 720, false, false}, error);
  auto renderer = gl ? app::FrameRenderer::create(error) : nullptr;
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto game = slice(state);
  if (!game) return;
  state.SetLabel(gl->rendererName());
  measure(state, [&] {
    game->engine.frame(kFrame);
    renderer->draw(game->engine, gl->drawableSize());
    gl->swap();
  });
}
BENCHMARK(GameFrameRendered)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
