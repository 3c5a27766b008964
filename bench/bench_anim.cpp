// Costs of the animation module: a frame of many players swinging a child through its path.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace {

// Simulated time per frame; 120 frames make one 2-second loop of the clip.
constexpr float kFrame = 1.0f / 60.0f;

// A looping door swing on "Hinge/Panel", with a footstep-like event, shared by every player.
const engine::AnimationClip& swingClip(engine::Engine& engine) {
  auto clip = std::make_unique<engine::AnimationClip>("swing", 2.0f, engine::WrapMode::Loop);
  engine::TransformTrack yaw("Hinge", engine::TrackProperty::Rotation);
  yaw.addKey(0.0f, engine::fromEuler({0, 0, 0}));
  yaw.addKey(1.0f, engine::fromEuler({0, 90, 0}));
  // Repeats the first key at the clip's full length, so the hinge loops without a jump: 0 degrees
  // at 0 s, 90 at 1 s, 0 again at 2 s.
  yaw.addKey(2.0f, engine::fromEuler({0, 0, 0}));
  clip->addTrack(std::move(yaw));
  engine::TransformTrack slide("Hinge/Panel", engine::TrackProperty::Position);
  slide.addKey(0.0f, {0.5f, 0, 0});
  slide.addKey(2.0f, {0.6f, 0, 0});
  clip->addTrack(std::move(slide));
  // The asset store takes over the clip, so the returned reference stays usable after this
  // function ends.
  return static_cast<const engine::AnimationClip&>(engine.assets().add(std::move(clip)));
}

void FrameWithPlayingDoors(benchmark::State& state) {
  engine::Engine engine;
  const engine::AnimationClip& clip = swingClip(engine);
  for (int i = 0; i < state.range(0); ++i) {
    engine::SceneObject& door = engine.scene().create("door");
    // The names and nesting below the door have to match the track paths "Hinge" and
    // "Hinge/Panel".
    engine::SceneObject& hinge = engine.scene().create("Hinge", &door.transform());
    engine.scene().create("Panel", &hinge.transform());
    auto& player = door.addComponent<engine::ClipPlayer>();
    player.clips = {&clip};
    player.play("swing");
  }
  for (auto _ : state) engine.frame(kFrame);
  // Counts one item per door per frame, so the 100 and 1000 door runs compare by cost per door.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithPlayingDoors)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
