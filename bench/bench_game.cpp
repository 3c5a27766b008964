// Costs of the shipped game scene, the whole house (content/): loading it, baking its navigation
// and loading that from the cache, and one game frame past day one's wake-up with Brekka on her
// rounds, the simulation alone and simulation plus drawing at 1280 x 720 on whatever GL the
// display offers (llvmpipe under Xvfb: run
// `xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bench_game`). Goals: a headless frame
// under 0.3 ms, a drawn frame under 16.7 ms (60 fps), a bake under 300 ms, a cached load under
// 20 ms. Frames report the median in microseconds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/DesktopRun.h"
#include "app/FrameRenderer.h"
#include "app/GameSession.h"
#include "app/GlContext.h"
#include "day_cycle/startNewDay.h"
#include "engine/nav/NavigationWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 3000;

namespace fs = std::filesystem;

// The navigation cache of these runs: a folder of their own, so a player's cache is untouched
// and the first load of a run bakes.
const fs::path& benchCacheHome() {
  static const fs::path home = fs::temp_directory_path() / ("brekka-bench-game-" + std::to_string(::getpid()));
  return home;
}

// The game scene loaded, the player still in bed; nullptr (the state skipped) when it fails.
std::unique_ptr<app::GameSession> loadGame(benchmark::State& state) {
  ::setenv("XDG_CACHE_HOME", benchCacheHome().c_str(), 1);
  app::Options options;
  options.content = fs::path(__FILE__).parent_path().parent_path() / "content";
  std::ostringstream err;
  auto game = app::GameSession::start(options, app::Backends::Headless, err);
  if (!game) state.SkipWithError(err.str().c_str());
  return game;
}

// The game scene with the player out of bed: up to 40 s of day one are run first.
std::unique_ptr<app::GameSession> slice(benchmark::State& state) {
  auto game = loadGame(state);
  if (!game) return nullptr;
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

// Start-up to the first frame: the engine, the scene's parts and templates, the navigation
// (from the cache after the first iteration).
void LoadGameScene(benchmark::State& state) {
  for (auto _ : state) {
    auto game = loadGame(state);
    if (!game) return;
    state.counters["objects"] = static_cast<double>(game->engine.scene().objects().size());
  }
}
BENCHMARK(LoadGameScene)->Unit(benchmark::kMillisecond);

// The navigation of the whole house: a Recast bake (the cache off), and a load from the cache.
void BakeHouseNavigation(benchmark::State& state, bool cached) {
  auto game = loadGame(state);
  auto* navigation = game ? game->engine.system<engine::NavigationWorld>() : nullptr;
  if (!navigation) return;
  if (!cached) navigation->settings().cacheFolder.clear();
  for (auto _ : state) {
    const engine::NavBakeResult& result = navigation->bake(game->engine.scene());
    if (!result.ok || result.fromCache != cached) state.SkipWithError(result.ok ? "the cache was not used as asked" : result.error.c_str());
  }
  state.counters["polygons"] = navigation->lastBake().polygonCount;
}
BENCHMARK_CAPTURE(BakeHouseNavigation, bake, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BakeHouseNavigation, from_cache, true)->Unit(benchmark::kMillisecond);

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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(benchCacheHome(), ignored);
  return 0;
}
