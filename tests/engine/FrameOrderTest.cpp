/*
 * Pins down the order of the phases within a frame and the way time is dealt out to them. A
 * system, a component and a sequence write into one shared log, whose order is then compared with
 * the expected one. A counting component shows how many physics steps a frame made and which delta
 * time each phase saw. The driver's argument is the frame rate, and a physics step lasts 0.02 s.
 */
#include <gtest/gtest.h>

#include "tests/support/FrameDriver.h"

using engine::Engine;
using engine::Sequence;
using testing_support::FrameDriver;
using testing_support::Recorder;

namespace {

struct LoggingSystem : engine::System {
  explicit LoggingSystem(std::vector<std::string>* log) : log(log) {}
  void beginFrame(Engine&) override { log->push_back("input"); }
  void fixedStep(Engine&) override { log->push_back("world"); }
  void lateUpdate(Engine&) override { log->push_back("modules-late"); }
  void endFrame(Engine&) override { log->push_back("end"); }
  std::vector<std::string>* log;
};

// Waits before its first entry, so starting it logs nothing, and from then on it adds one entry
// per frame. It has no end of its own.
Sequence everyFrame(std::vector<std::string>* log) {
  for (;;) {
    co_await engine::nextFrame();
    log->push_back("sequence");
  }
}

// Reads the same deltaTime() in both phases, to show that its value depends on the phase that
// asks.
struct PhysicsCounter : engine::Component {
  std::string_view typeName() const override { return "PhysicsCounter"; }
  void fixedUpdate() override {
    ++steps;
    stepDelta = time().deltaTime();
  }
  void update() override { frameDelta = time().deltaTime(); }
  int steps = 0;
  float stepDelta = 0;
  float frameDelta = 0;
};

}  // namespace

TEST(FrameOrder, OneFrameRunsThePhasesInOrder) {
  FrameDriver driver(50.0);  // one physics step per frame
  std::vector<std::string> log;
  driver.engine().addSystem<LoggingSystem>(&log);
  auto& recorder = driver.scene().create("a").addComponent<Recorder>(&log);
  recorder.startSequence(everyFrame(&log));
  // Both calls happen while the component is being added; "start" waits for the first frame, where
  // it comes ahead of the physics step.
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
  log.clear();

  driver.step();
  EXPECT_EQ(log, (std::vector<std::string>{"input", "start", "fixed", "world", "update", "sequence",
                                           "late", "modules-late", "end"}));
}

TEST(FrameOrder, StartComesOnceBeforeTheFirstUpdateOfEnabledComponents) {
  FrameDriver driver;
  std::vector<std::string> log;
  auto& object = driver.scene().create("a");
  auto& disabled = object.addComponent<Recorder>(&log, "off");
  // Disabled before any frame has run, so its start is still owed when it is enabled later.
  disabled.setEnabled(false);
  driver.frames(2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "off:start"), 0);

  disabled.setEnabled(true);
  driver.frames(2);
  auto start = std::find(log.begin(), log.end(), "off:start");
  auto update = std::find(log.begin(), log.end(), "off:update");
  ASSERT_NE(start, log.end());
  EXPECT_LT(start, update);
  EXPECT_EQ(std::count(log.begin(), log.end(), "off:start"), 1);
}

TEST(FrameOrder, PhysicsStepsFollowTheScaledAccumulator) {
  // Steps are frames / fps * scale / 0.02: 60 frames at 60 fps are 1 s and give 50 steps, at scale
  // 0.5 they give 25, and at scale 0 none.
  struct Case {
    double fps;
    float scale;
    int frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {50, 1.0f, 50, 50}, {60, 1.0f, 60, 50}, {30, 1.0f, 30, 50},
      {60, 0.5f, 60, 25}, {60, 0.0f, 60, 0},
  };
  for (const Case& c : cases) {
    FrameDriver driver(c.fps);
    driver.engine().setTimeScale(c.scale);
    auto& counter = driver.scene().create("a").addComponent<PhysicsCounter>();
    driver.frames(c.frames);
    EXPECT_EQ(counter.steps, c.expectedSteps) << c.fps << " fps at scale " << c.scale;
  }
}

TEST(FrameOrder, FrameTimeIsTheFixedStepInsidePhysicsSteps) {
  FrameDriver driver(30.0);
  auto& counter = driver.scene().create("a").addComponent<PhysicsCounter>();
  driver.frames(3);
  // A frame at 30 fps lasts about 0.033 s, yet a step sees 0.02 s; by the time update() runs, the
  // frame's own length is back.
  EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f);
  EXPECT_FLOAT_EQ(counter.frameDelta, 1.0f / 30.0f);
}

TEST(FrameOrder, ALongStallIsCappedInTimeAndPhysicsSteps) {
  FrameDriver driver;
  auto& counter = driver.scene().create("a").addComponent<PhysicsCounter>();
  // Uncapped, 5 s would owe 250 steps of 0.02 s.
  driver.engine().frame(5.0f);
  EXPECT_EQ(counter.steps, Engine::kMaxFixedStepsPerFrame);
  EXPECT_NEAR(driver.engine().time().time, Engine::kMaxFrameDelta, 1e-6);
  driver.engine().frame(0.02f);
  // The short frame may add two steps at most, so the time cut from the stall is not made up
  // later.
  EXPECT_LE(counter.steps, Engine::kMaxFixedStepsPerFrame + 2);
}

TEST(FrameOrder, TimeCountsFramesAndScaledAndUnscaledSeconds) {
  FrameDriver driver(60.0);
  driver.engine().setTimeScale(0.5f);
  driver.frames(60);
  const engine::Time& time = driver.engine().time();
  EXPECT_EQ(time.frameCount, 60u);
  // Sixty frames of 1/60 s are 1 s of real time and, at scale 0.5, half a second of game time.
  EXPECT_NEAR(time.unscaledTime, 1.0, 1e-6);
  EXPECT_NEAR(time.time, 0.5, 1e-6);
  EXPECT_FLOAT_EQ(time.unscaledDeltaTime, 1.0f / 60.0f);
}
