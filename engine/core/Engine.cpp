/*
 * Drives the frame: it advances the clock, then runs modules, physics steps, updates and cleanup
 * in a fixed order. Scaled time feeds an accumulator that runFixedSteps spends in whole steps,
 * carrying the remainder to the next frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/MemoryPreferences.h"

namespace engine {
namespace {
// Summed frame times drift by a few ulps; never lose a step to that.
constexpr double kStepEpsilon = 1e-9;
}  // namespace

// scene_ is declared after the clock, journal, preferences and modules, so these exist when Scene
// receives the engine.
Engine::Engine(std::uint64_t seed)
    : random_(seed),
      preferences_(std::make_unique<MemoryPreferences>()),
      scene_(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
  // Components may still reach modules and preferences while they are freed.
  scene_.reset();
  systems_.clear();
}

void Engine::setTimeScale(float scale) { time_.timeScale = std::max(scale, 0.0f); }

void Engine::setPreferences(std::unique_ptr<Preferences> preferences) {
  preferences_ = std::move(preferences);
}

void Engine::frame(float dt) {
  // Both clocks use the clamped value: a 0.4 s stall adds 0.25 s to unscaledTime too.
  dt = std::clamp(dt, 0.0f, kMaxFrameDelta);
  time_.unscaledDeltaTime = dt;
  time_.frameDelta = dt * time_.timeScale;
  time_.time += time_.frameDelta;
  time_.unscaledTime += dt;
  ++time_.frameCount;

  for (auto& s : systems_) s->beginFrame(*this);
  runFixedSteps();
  scene_->runPendingStarts();
  scene_->callUpdate();
  scene_->scheduler().resumeAll();
  scene_->callLateUpdate();
  for (auto& s : systems_) s->lateUpdate(*this);
  finishFrame();
}

void Engine::runFixedSteps() {
  accumulator_ += time_.frameDelta;
  int steps = 0;
  while (accumulator_ + kStepEpsilon >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    accumulator_ -= Time::fixedDeltaTime;
    ++steps;
    time_.inFixedStep = true;
    scene_->runPendingStarts();
    scene_->callFixedUpdate();
    for (auto& s : systems_) s->fixedStep(*this);
    time_.inFixedStep = false;
  }
  // Drops whole steps of backlog but keeps the fraction. At scale 2, a 0.245 s frame adds 0.49 s;
  // 12 steps use 0.24, and about 0.01 of the remaining 0.25 stays.
  if (steps == kMaxFixedStepsPerFrame) accumulator_ = std::fmod(accumulator_, Time::fixedDeltaTime);
}

void Engine::finishFrame() {
  scene_->freeDestroyed();
  preferences_->flush();
  for (auto& s : systems_) s->endFrame(*this);
}

}  // namespace engine
