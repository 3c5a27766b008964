#pragma once
// Test fixture: the shipped game scene, headless, run frame by frame at 60 a second on its own
// game clock with a fixed seed.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferences.h"
#include "tests/support/AudioRig.h"
#include "tests/support/JournalTexts.h"

namespace shipped_game {

inline constexpr float kFrame = 1.0f / 60.0f;
// The movement stick's centre and half size on the default 1280 x 720 screen, pixels.
inline constexpr glm::vec2 kStickCentre{180.0f, 180.0f};
inline constexpr float kStickHalf = 130.0f;
inline constexpr int kFinger = 1;

/// A test on the game as it ships: the content folder of the source tree, headless.
class ShippedGame : public testing::Test {
 protected:
  /// Starts the game with `seed`, and `prefs` as the player's stored settings.
  void startGame(std::uint64_t seed, engine::MemoryPreferences::Entries prefs = {}) {
    app::Options options;
    options.content = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
    options.seed = seed;
    std::ostringstream err;
    game_ = app::GameSession::start(options, app::Backends::Headless, err, std::move(prefs));
    ASSERT_TRUE(game_) << err.str();
    ASSERT_EQ(game_->scenes->activeScene(), "Scene");
  }

  engine::Engine& engine() { return game_->engine; }
  double now() { return engine().time().time; }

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

  /// A finger on the movement stick held at `direction` (x right, y forward, each -1..1); a new
  /// finger comes down on the stick's centre first, as a thumb does.
  void steer(glm::vec2 direction) {
    auto& input = *engine().system<engine::Input>();
    if (!fingerDown_) {
      input.fingerDown(kFinger, kStickCentre);
      engine().frame(kFrame);
      fingerDown_ = true;
    }
    input.fingerMove(kFinger, kStickCentre + direction * kStickHalf);
  }
  /// The finger leaves the stick, if it is on it.
  void letGo() {
    if (!fingerDown_) return;
    engine().system<engine::Input>()->fingerUp(kFinger, kStickCentre);
    fingerDown_ = false;
  }

  /// The silent sound device of a headless game, which counts the voices it starts.
  const engine::NullAudioBackend& audio() {
    return static_cast<const engine::NullAudioBackend&>(engine().system<engine::AudioWorld>()->backend());
  }
  int started(const std::string& clip) { return testing_support::voicesStarted(audio(), clip); }
  /// The rooms the player was journaled in since the last look.
  std::vector<std::string> rooms() { return testing_support::journalTexts(engine(), "player in "); }

  std::unique_ptr<app::GameSession> game_;
  bool fingerDown_ = false;
};

}  // namespace shipped_game
