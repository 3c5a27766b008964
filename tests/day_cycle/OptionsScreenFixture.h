#pragma once
// Shared by the options-screen tests: a real engine with input, UI and a recording audio world,
// and helpers to build a screen in one batch and to touch it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/FrameDriver.h"

namespace options_fixture {

/// The engine of one options screen, advanced at 60 frames a second.
struct OptionsScreen {
  OptionsScreen() {
    auto recording = std::make_unique<engine::NullAudioBackend>();
    backend = recording.get();
    driver.engine().addSystem<engine::AudioWorld>(std::move(recording));
  }

  engine::Scene& scene() { return driver.scene(); }
  engine::Preferences& preferences() { return driver.engine().preferences(); }

  /// Builds objects and sets their fields before any of them awakes, as a scene file does.
  void build(const std::function<void()>& make) {
    scene().beginBuild();
    make();
    scene().endBuild();
  }
  /// A finger comes down at `at` (pixels from the bottom-left) for one frame and lifts.
  void tap(glm::vec2 at, int finger = 1) {
    input.fingerDown(finger, at);
    driver.step();
    input.fingerUp(finger, at);
    driver.step();
  }

  testing_support::FrameDriver driver{60.0};
  engine::Input& input = driver.engine().addSystem<engine::Input>();
  engine::UiSystem& ui = driver.engine().addSystem<engine::UiSystem>();
  engine::NullAudioBackend* backend = nullptr;
};

/// Collects log lines while it lives.
class LogCapture {
 public:
  LogCapture() {
    lines().clear();
    engine::setLogSink([](std::string_view line) { lines().emplace_back(line); });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { engine::setLogSink(nullptr); }

  static std::vector<std::string>& lines() {
    static std::vector<std::string> captured;
    return captured;
  }
};

}  // namespace options_fixture
