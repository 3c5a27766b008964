// Costs of the engine core: frames, lookups and sequences.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A minimal component with a real update; it also serves as the host that sequences are started
// on.
struct Spinner : engine::Component {
  std::string_view typeName() const override { return "Spinner"; }
  void update() override { angle += time().deltaTime(); }
  float angle = 0;
};

// Has no end, so the number of live sequences stays constant while frames are timed.
engine::Sequence forever() {
  for (;;) co_await engine::nextFrame();
}

engine::Sequence waitOnce() { co_await engine::nextFrame(); }

// The baseline for the other frame timings: this benchmark adds no objects.
void EmptyFrame(benchmark::State& state) {
  engine::Engine engine;
  for (auto _ : state) engine.frame(kFrame);
}
BENCHMARK(EmptyFrame);

void FrameWithUpdatingObjects(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine.scene().create("o").addComponent<Spinner>();
  for (auto _ : state) engine.frame(kFrame);
}
BENCHMARK(FrameWithUpdatingObjects)->Arg(10000);

// A scene of N objects with distinct names and a handful of tags; look up one of each.
void fillScene(engine::Engine& engine, int count) {
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& o = engine.scene().create("object" + std::to_string(i));
    // The remainder shares out 50 tags: with 1000 objects, each of tag0 to tag49 sits on 20 of
    // them.
    o.setTag("tag" + std::to_string(i % 50));
  }
  // Unique in name and tag, and created last, so a search in creation order would pass every other
  // object first.
  engine.scene().create("Nav16").setTag("noiseobject");
}

void LookupByName(benchmark::State& state) {
  engine::Engine engine;
  fillScene(engine, static_cast<int>(state.range(0)));
  // DoNotOptimize keeps the compiler from dropping a lookup whose result is otherwise unused.
  for (auto _ : state) benchmark::DoNotOptimize(engine.scene().find("Nav16"));
}
BENCHMARK(LookupByName)->Arg(1000)->Arg(100000);

void LookupByTag(benchmark::State& state) {
  engine::Engine engine;
  fillScene(engine, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine.scene().findWithTag("noiseobject"));
}
BENCHMARK(LookupByTag)->Arg(1000)->Arg(100000);

void ResumeSequences(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    // Each host is a Spinner, so the timed frame includes its update as well as the resumed
    // sequence.
    engine.scene().create("s").addComponent<Spinner>().startSequence(forever());
  }
  for (auto _ : state) engine.frame(kFrame);
}
BENCHMARK(ResumeSequences)->Arg(10000);

void StartSequences(benchmark::State& state) {
  engine::Engine engine;
  auto& host = engine.scene().create("host").addComponent<Spinner>();
  for (auto _ : state) {
    // Starting the batch and the frame after it are both timed; waitOnce ends after one wait, so
    // sequences do not pile up across iterations.
    for (int i = 0; i < state.range(0); ++i) host.startSequence(waitOnce());
    engine.frame(kFrame);
  }
}
BENCHMARK(StartSequences)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
