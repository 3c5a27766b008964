#pragma once
// Test fixture: the shipped game scene, headless, run frame by frame at 60 a second on its own
// game clock with a fixed seed.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "app/GameSession.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPreferences.h"

namespace shipped_game {

inline constexpr float kFrame = 1.0f / 60.0f;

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

  std::unique_ptr<app::GameSession> game_;
};

}  // namespace shipped_game
