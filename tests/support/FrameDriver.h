#pragma once
// Test fixture: a real engine with a scene built in code, advanced frame by frame.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace testing_support {

/// Drives an engine at a fixed frame rate; no real time passes.
class FrameDriver {
 public:
  explicit FrameDriver(double framesPerSecond = 60.0, std::uint64_t seed = 1)
      : engine_(seed), fps_(framesPerSecond) {}

  engine::Engine& engine() { return engine_; }
  engine::Scene& scene() { return engine_.scene(); }
  double framesPerSecond() const { return fps_; }
  void setFramesPerSecond(double fps) { fps_ = fps; }

  /// Runs one frame of 1/fps seconds.
  void step() { engine_.frame(static_cast<float>(1.0 / fps_)); }
  /// Runs `count` frames.
  void frames(int count) {
    for (int i = 0; i < count; ++i) step();
  }
  /// Runs as many frames as cover `seconds` of real time.
  void seconds(double seconds) { frames(static_cast<int>(std::lround(seconds * fps_))); }
  /// Runs frames until `done` holds, at most `limit` frames; returns whether it held.
  template <typename Predicate>
  bool until(Predicate done, int limit = 100000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }

 private:
  engine::Engine engine_;
  double fps_;
};

/// A component that records named calls, for lifecycle and order tests.
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::vector<std::string>* log, std::string label = "")
      : log_(log), label_(std::move(label)) {}
  std::string_view typeName() const override { return "Recorder"; }

  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixed"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  void note(std::string_view what) {
    log_->push_back(label_.empty() ? std::string(what) : label_ + ":" + std::string(what));
  }

 private:
  std::vector<std::string>* log_;
  std::string label_;
};

}  // namespace testing_support
