// Cost of the sound generator the build runs: every recipe rendered one after another, and the
// whole set written as WAV files the way tools/soundgen does it (on several threads). The goal
// is well under 2 s for the set, so the build never waits on it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "tools/sound/SoundBank.h"

namespace {

void RenderEverySound(benchmark::State& state) {
  std::size_t samples = 0;
  for (auto _ : state) {
    for (const auto& recipe : soundgen::soundRecipes()) {
      soundgen::Buffer sound = soundgen::render(recipe);
      samples += sound.size();
      benchmark::DoNotOptimize(sound.samples().data());
    }
  }
  state.counters["samples_per_s"] = benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsRate);
}
BENCHMARK(RenderEverySound)->Unit(benchmark::kMillisecond)->Iterations(3);

void WriteEverySound(benchmark::State& state) {
  std::random_device seed;
  const auto folder = std::filesystem::temp_directory_path() / ("brekka-sounds-" + std::to_string(seed()));
  for (auto _ : state) {
    std::string error;
    if (!soundgen::writeAll(folder, error)) state.SkipWithError(error.c_str());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(WriteEverySound)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
