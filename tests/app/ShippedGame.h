#pragma once
// Test helper: the shipped game started headless through the real engine, and a thumb on its
// on-screen movement stick, as the play-throughs of the house drive them.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "tests/support/SourceTree.h"

namespace shipped_game {

/// The game of the source tree's content folder, headless, with `seed`; nullptr and `error`
/// when it does not start.
inline std::unique_ptr<app::GameSession> start(std::uint64_t seed, std::string& error) {
  app::Options options;
  options.content = testing_support::sourceTree("content");
  options.seed = seed;
  std::ostringstream err;
  auto game = app::GameSession::start(options, app::Backends::Headless, err);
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
      engine_->frame(1.0f / 60.0f);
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

/// A test on the shipped game: startGame() in SetUp, then the engine, its clock and a thumb.
class ShippedGameTest : public testing::Test {
 protected:
  /// Starts the game with `seed`; a failure to start fails the test.
  void startGame(std::uint64_t seed) {
    std::string error;
    game_ = start(seed, error);
    ASSERT_TRUE(game_) << error;
    thumb_ = std::make_unique<Thumb>(game_->engine);
  }
  engine::Engine& engine() { return game_->engine; }
  /// Game time, seconds.
  double now() { return engine().time().time; }

  std::unique_ptr<app::GameSession> game_;
  std::unique_ptr<Thumb> thumb_;
};

}  // namespace shipped_game
