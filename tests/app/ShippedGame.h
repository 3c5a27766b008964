#pragma once
// Test fixture: the shipped game scene, headless, run frame by frame at 60 a second on its own
// game clock with a fixed seed, with lookups that also see objects the scene keeps switched off,
// and a thumb on its on-screen movement stick, as the play-throughs of the house drive them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "app/GameSession.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/ui/UiImage.h"
#include "tests/support/AudioRig.h"
#include "tests/support/SourceTree.h"

namespace shipped_game {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kTapFinger = 7;  // the finger tap() lifts; the thumb on the stick is 1

/// The game of the source tree's content folder, headless, with `seed` and `prefs` as the
/// player's stored settings; nullptr and `error` when it does not start.
inline std::unique_ptr<app::GameSession> start(std::uint64_t seed, std::string& error,
                                               engine::MemoryPreferences::Entries prefs = {}) {
  app::Options options;
  options.content = testing_support::sourceTree("content");
  options.seed = seed;
  std::ostringstream err;
  auto game = app::GameSession::start(options, app::Backends::Headless, err, std::move(prefs));
  error = err.str();
  return game;
}

/// A finger on the movement stick of the default 1280 x 720 screen.
class Thumb {
 public:
  explicit Thumb(engine::Engine& engine) : engine_(&engine) {}

  /// Holds the stick at `direction` (x right, y forward, each -1..1); a new finger comes down on
  /// the stick's centre first, for one frame, as a thumb does.
  void steer(glm::vec2 direction) {
    auto& input = *engine_->system<engine::Input>();
    if (!down_) {
      input.fingerDown(kFinger, kCentre);
      engine_->frame(kFrame);
      down_ = true;
    }
    input.fingerMove(kFinger, kCentre + direction * kHalf);
  }
  /// Lifts the finger.
  void letGo() {
    engine_->system<engine::Input>()->fingerUp(kFinger, kCentre);
    down_ = false;
  }

 private:
  static constexpr glm::vec2 kCentre{180.0f, 180.0f};  // the stick's centre, pixels
  static constexpr float kHalf = 130.0f;               // its half size, pixels
  static constexpr int kFinger = 1;

  engine::Engine* engine_;
  bool down_ = false;
};

/// A test on the game as it ships: startGame() first, then the engine, its clock and a thumb.
class ShippedGame : public testing::Test {
 protected:
  /// Starts the game with `seed`, and `prefs` as the player's stored settings; a failure to
  /// start fails the test.
  void startGame(std::uint64_t seed, engine::MemoryPreferences::Entries prefs = {}) {
    std::string error;
    game_ = start(seed, error, std::move(prefs));
    ASSERT_TRUE(game_) << error;
    ASSERT_EQ(game_->scenes->activeScene(), "Scene");
    thumb_ = std::make_unique<Thumb>(game_->engine);
  }

  engine::Engine& engine() { return game_->engine; }
  engine::Scene& scene() { return engine().scene(); }
  /// Game time, seconds.
  double now() { return engine().time().time; }

  /// The live scene object named `name`, switched on or off; nullptr when there is none.
  engine::SceneObject* any(std::string_view name) {
    for (const auto& object : scene().objects()) {
      if (object->name() == name && !object->destroyed()) return object.get();
    }
    return nullptr;
  }
  /// The live scene object named `name`, switched on or off; throws when there is none.
  engine::SceneObject& object(std::string_view name) {
    engine::SceneObject* found = any(name);
    if (!found) throw std::runtime_error("no scene object " + std::string(name));
    return *found;
  }
  /// A finger lifted on the shown image of `name`, as a tap on a touch screen, then 0.1 s; false
  /// when the image is not shown.
  bool tap(std::string_view name) {
    auto* image = object(name).getComponent<engine::UiImage>();
    if (!image || !image->isActiveAndEnabled()) return false;
    glm::vec2 at = image->screenRect().center();
    auto& input = *engine().system<engine::Input>();
    input.fingerDown(kTapFinger, at);
    engine().frame(kFrame);
    input.fingerUp(kTapFinger, at);
    run(0.1);
    return true;
  }
  /// How many times the clip named `clip` has been started on any sound source.
  int started(const std::string& clip) {
    const auto& backend = static_cast<const engine::NullAudioBackend&>(engine().system<engine::AudioWorld>()->backend());
    return testing_support::voicesStarted(backend, clip);
  }

  /// Runs frames until `done` holds, for at most `seconds` of game time; true when it held.
  bool runUntil(const std::function<bool()>& done, double seconds) {
    const double end = now() + seconds;
    while (now() < end) {
      if (done()) return true;
      engine().frame(kFrame);
    }
    return done();
  }
  void run(double seconds) {
    runUntil([] { return false; }, seconds);
  }
  /// Day one's wake-up until Brekka's brain is switched on and has started.
  void wakeUp() {
    auto* brain = engine().scene().find("BrekkaParent")->getComponent<brekka::EnemyAIBrekka>();
    ASSERT_TRUE(runUntil([&] { return brain->enabled(); }, 40.0)) << "day one never handed over";
    run(0.1);
  }

  std::unique_ptr<app::GameSession> game_;
  std::unique_ptr<Thumb> thumb_;
};

/// As ShippedGame, started in SetUp with a fixed seed.
class ShippedHouse : public ShippedGame {
 protected:
  void SetUp() override { startGame(11); }
};

}  // namespace shipped_game
