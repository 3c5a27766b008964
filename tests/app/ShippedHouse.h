#pragma once
// Test fixture: the shipped game scene, loaded headless with a fixed seed and stepped at 60
// frames a second, with lookups that also see objects the scene keeps switched off.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/GameSession.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/AudioRig.h"
#include "tests/support/SourceTree.h"

namespace testing_support {

class ShippedHouse : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    app::Options options;
    options.content = sourceTree("content");
    options.seed = seed;
    std::ostringstream err;
    game_ = app::GameSession::start(options, app::Backends::Headless, err);
    ASSERT_TRUE(game_) << err.str();
    ASSERT_EQ(game_->scenes->activeScene(), "Scene");
  }

  engine::Engine& engine() { return game_->engine; }
  engine::Scene& scene() { return engine().scene(); }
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

  /// The live scene object named `name`, switched on or off; nullptr when there is none.
  engine::SceneObject* any(std::string_view name) {
    for (const auto& object : scene().objects()) {
      if (object->name() == name && !object->destroyed()) return object.get();
    }
    return nullptr;
  }

  /// How many times the clip named `clip` has been started on any sound source.
  int started(const std::string& clip) {
    const auto& backend = static_cast<const engine::NullAudioBackend&>(engine().system<engine::AudioWorld>()->backend());
    return voicesStarted(backend, clip);
  }

  /// The game's seed; a derived fixture may set another in its constructor.
  std::uint64_t seed = 11;
  std::unique_ptr<app::GameSession> game_;
};

}  // namespace testing_support
