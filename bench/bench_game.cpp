// Cost of one game frame on the renderer's test room (tests/app/content): the simulation alone,
// and simulation plus drawing at 1280 x 720 on whatever GL the display offers (llvmpipe under
// Xvfb: run `xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_game`). The argument adds
// that many extra boxes to the room. Each reports the median frame in microseconds.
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
#include "engine/render/Renderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 3000;

std::unique_ptr<app::GameSession> room(int extraBoxes, benchmark::State& state) {
  app::Options options;
  options.content = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/app/content";
  std::ostringstream err;
  auto game = app::GameSession::start(options, app::Backends::Headless, err);
  if (!game) {
    state.SkipWithError(err.str().c_str());
    return nullptr;
  }
  for (int i = 0; i < extraBoxes; ++i) {
    engine::SceneObject& box = game->engine.scene().create("Crate");
    box.transform().setPosition({static_cast<float>(i % 20) - 10.0f, 0.5f, 4.0f + static_cast<float>(i / 20)});
    box.addComponent<engine::Renderer>().material().color = {0.5f, 0.4f, 0.3f, 1.0f};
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
  auto game = room(static_cast<int>(state.range(0)), state);
  if (!game) return;
  measure(state, [&] { game->engine.frame(kFrame); });
}
BENCHMARK(GameFrameHeadless)->Arg(0)->Arg(500)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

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
  auto game = room(static_cast<int>(state.range(0)), state);
  if (!game) return;
  state.SetLabel(gl->rendererName());
  measure(state, [&] {
    game->engine.frame(kFrame);
    renderer->draw(game->engine, gl->drawableSize());
    gl->swap();
  });
}
BENCHMARK(GameFrameRendered)->Arg(0)->Arg(500)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
