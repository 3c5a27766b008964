#pragma once
// The engine: clock, random source, scene, modules and the frame order.
//
// One frame(dt): (1) modules sample input; (2) fixed physics steps of 0.02 s while the scaled
// accumulator holds one: components' physics steps, then the modules' (world step, triggers);
// (3) components' updates; (4) sequences resume; (5) late updates, then the modules' late pass;
// (6) destroyed objects are freed, preferences are written, then the modules' end of frame
// (where a requested scene load happens).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Journal.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"

namespace engine {

/// Owns everything that runs; the app and the tests drive it with frame(dt).
class Engine {
 public:
  /// A frame longer than this (a stall, a breakpoint) counts as this long.
  static constexpr float kMaxFrameDelta = 0.25f;
  /// Physics steps at most per frame; a larger backlog is dropped.
  static constexpr int kMaxFixedStepsPerFrame = 12;

  explicit Engine(std::uint64_t seed = 0x5eed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Runs one frame of `dt` real seconds.
  void frame(float dt);

  const Time& time() const { return time_; }
  /// Sets the time scale (0 pauses scaled time and physics; negative counts as 0).
  void setTimeScale(float scale);
  Random& random() { return random_; }
  /// What happened in the run, stamped with the game time; components post their own events.
  Journal& journal() { return journal_; }
  Scene& scene() { return *scene_; }

  /// Adds a module; modules are called in the order they were added.
  template <typename T, typename... Args>
  T& addSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  /// The module of type T, or nullptr.
  template <typename T>
  T* system() const {
    for (const auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  /// Every loaded clip, sound, picture and texture.
  AssetLibrary& assets() { return assets_; }

  /// The preferences store (in memory until the app sets the file store).
  Preferences& preferences() { return *preferences_; }
  void setPreferences(std::unique_ptr<Preferences> preferences);

 private:
  void runFixedSteps();
  void finishFrame();

  Time time_;
  Journal journal_{time_};
  Random random_;
  AssetLibrary assets_;
  std::unique_ptr<Preferences> preferences_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unique_ptr<Scene> scene_;
  double accumulator_ = 0.0;
};

}  // namespace engine
