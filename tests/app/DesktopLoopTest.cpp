/*
 * Checks the parts around the desktop game loop: the clock that turns elapsed time into fixed
 * ticks, the choice of main camera and listener, and the exit when no display can be opened. The
 * clock is fed made-up intervals, so nothing waits on real time. The camera test builds up one
 * scene step by step, and its later checks depend on the objects added earlier. The display test
 * changes environment variables of the whole process, which a guard object puts back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "app/DesktopRun.h"
#include "app/FixedStepClock.h"
#include "app/MainCamera.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

namespace {

// Sets or clears environment variables for one test and puts them back after.
class EnvironmentOverride {
 public:
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied before the variable changes, since the pointer from getenv may not
    // outlive setenv. An empty optional records that the variable was not set.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvironmentOverride() {
    // Undone newest first, so a variable set several times ends at its first saved value.
    // SDL_VIDEODRIVER, for one, is changed three times in the display test.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(FixedStepClock, HandsOutWholeTicksAndDropsALongStall) {
  struct Case {
    std::vector<double> elapsed;
    std::vector<int> ticks;
  };
  const double tick = 1.0 / 60.0;
  // Fractions carry over: 2.5 ticks hand out 2 and keep 0.5, which the next half tick completes.
  // One second is 60 ticks, but the limit of 4 applies and the rest is dropped, so the half tick
  // after it gives 0. A negative interval hands out nothing and leaves no debt.
  const Case cases[] = {
      {{tick, tick, tick}, {1, 1, 1}},
      {{tick * 0.5, tick * 0.5, tick * 0.5, tick * 0.5}, {0, 1, 0, 1}},
      {{tick * 2.5, tick * 0.5}, {2, 1}},
      {{tick * 0.9999}, {1}},  // a vsync interval a hair short still draws a tick
      {{1.0, tick * 0.5, tick * 0.5}, {4, 0, 1}},  // the stall's backlog is gone
      {{-1.0, tick}, {0, 1}},
  };
  for (const Case& c : cases) {
    app::FixedStepClock clock(tick, 4);
    std::vector<int> ticks;
    for (double e : c.elapsed) ticks.push_back(clock.advance(e));
    // The message names a failing case by its first interval, counted in ticks.
    EXPECT_EQ(ticks, c.ticks) << "first step " << c.elapsed[0] / tick << " ticks";
  }

  // A loop with no tick due waits for the rest of the tick.
  app::FixedStepClock clock(tick, 4);
  EXPECT_DOUBLE_EQ(clock.untilNextTick(), tick);
  clock.advance(tick * 0.25);
  EXPECT_NEAR(clock.untilNextTick(), tick * 0.75, 1e-12);
  // This completes the tick and hands it out, so the wait starts again at a full tick instead of
  // reaching 0.
  clock.advance(tick * 0.75);
  EXPECT_DOUBLE_EQ(clock.untilNextTick(), tick);
}

TEST(MainCamera, IsTheTaggedCameraElseTheFirstAndHearsWhenNothingElseDoes) {
  testing_support::FrameDriver driver;
  auto& world = driver.engine().addSystem<engine::RenderWorld>();
  // The null backend lets the audio system run without a sound device.
  driver.engine().addSystem<engine::AudioWorld>(std::make_unique<engine::NullAudioBackend>());
  driver.engine().addSystem<engine::UiSystem>();
  EXPECT_EQ(app::mainCamera(world), nullptr);
  EXPECT_EQ(app::ensureListener(driver.engine()), nullptr) << "no camera to hear from";

  auto& first = driver.scene().create("Security Camera").addComponent<engine::Camera>();
  // With no tagged camera the first one serves; the tagged one added next takes over although it
  // was created later.
  EXPECT_EQ(app::mainCamera(world), &first);
  engine::SceneObject& head = driver.scene().create("Main Camera");
  head.setTag("MainCamera");
  auto& main = head.addComponent<engine::Camera>();
  EXPECT_EQ(app::mainCamera(world), &main);

  // Must exist before ensureListener() runs, or the log line counted below would be missed.
  testing_support::LogCapture log;
  engine::AudioListener* added = app::ensureListener(driver.engine());
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(&added->object(), &head);
  EXPECT_EQ(log.count({"audio", "no AudioListener", "Main Camera"}), 1);
  // Null here means that nothing had to be added, whereas the null earlier meant there was no
  // camera to carry a listener.
  EXPECT_EQ(app::ensureListener(driver.engine()), nullptr) << "one listener is enough";

  // 1000 / 500 gives an aspect of 2, set on both cameras and not just the main one.
  app::fitToWindow(driver.engine(), {1000, 500});
  EXPECT_FLOAT_EQ(main.aspect, 2.0f);
  EXPECT_FLOAT_EQ(first.aspect, 2.0f);
  EXPECT_EQ(driver.engine().system<engine::UiSystem>()->screen().size(), glm::vec2(1000, 500));
  // Applying a width of 0 would turn the aspect into 0, so such a size has to be ignored.
  app::fitToWindow(driver.engine(), {0, 500});
  EXPECT_FLOAT_EQ(main.aspect, 2.0f) << "a minimised window changes nothing";
}

TEST(DesktopRun, WithoutADisplayItSaysHowToPlayHeadless) {
  EnvironmentOverride env;
  // All three are cleared, so the result does not depend on the desktop the tests are run from.
  env.set("DISPLAY", nullptr);
  env.set("WAYLAND_DISPLAY", nullptr);
  env.set("SDL_VIDEODRIVER", nullptr);
  EXPECT_FALSE(app::displayAvailable());

  // Told to use X11 with no X display, the window cannot open: a message, not a crash.
  env.set("SDL_VIDEODRIVER", "x11");
  std::ostringstream err;
  EXPECT_EQ(app::runDesktop(app::Options{}, err), 1);
  EXPECT_NE(err.str().find("no display"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("brekka --headless --seconds 60"), std::string::npos) << err.str();

  // A display that no server answers is no display either: no window nobody sees.
  env.set("SDL_VIDEODRIVER", nullptr);
  // DISPLAY is set this time, so a check that only looked for the variable would pass; the message
  // must name the display that did not answer.
  env.set("DISPLAY", ":4711");
  std::ostringstream named;
  EXPECT_EQ(app::runDesktop(app::Options{}, named), 1);
  EXPECT_NE(named.str().find("no display server answers at DISPLAY=:4711"), std::string::npos) << named.str();
}
