/*
 * These tests check when coroutine sequences started on a component resume, and what stops them. A
 * sequence runs inside startSequence up to its first wait and then continues as FrameDriver steps
 * frames, so a ticker has counted one before the first frame. The helper sequences report through
 * pointers to locals of the test, which must stay valid while the sequence can still run. Expected
 * frame numbers follow from the frame rate, the time scale and the wait's length.
 */
#include <gtest/gtest.h>

#include "tests/support/FrameDriver.h"

using engine::Sequence;
using testing_support::FrameDriver;

namespace {

// Adds nothing to Component, so the tests see only the inherited sequence handling.
struct Host : engine::Component {
  std::string_view typeName() const override { return "Host"; }
};

// Records the frame in which a wait of the given kind ended.
Sequence waitThenRecord(engine::WaitAwaiter wait, const engine::Time* time, long* frameDone) {
  // The wait is a by-value parameter, so it is kept in the coroutine's own frame and does not
  // depend on the caller's table of cases.
  co_await wait;
  *frameDone = static_cast<long>(time->frameCount);
}

// Never ends by itself. After n frames the count is n + 1, since the first increment happens at
// the start.
Sequence ticker(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::nextFrame();
  }
}

Sequence child(std::vector<std::string>* log) {
  log->push_back("child begins");
  co_await engine::nextFrame();
  log->push_back("child ends");
}

Sequence parent(std::vector<std::string>* log) {
  log->push_back("parent begins");
  co_await child(log);
  log->push_back("parent resumes");
}

Sequence stopsItself(Host* host, int* after) {
  // The stop comes from within the running sequence, so the coroutine must survive until it next
  // suspends. The increment after the wait must not be reached.
  host->stopAllSequences();
  ++*after;  // the current step still finishes
  co_await engine::nextFrame();
  ++*after;
}

Sequence deactivatesOwnObject(engine::SceneObject* object, int* steps) {
  ++*steps;
  // Deactivating the object stops the sequence that is making the call, so it ends at the next
  // wait with steps at 1.
  object->setActive(false);
  co_await engine::nextFrame();
  ++*steps;
}

}  // namespace

TEST(Sequence, WaitsResumeInTheFirstFrameAtOrAfterTheTarget) {
  struct Case {
    double fps;
    float scale;
    engine::WaitAwaiter wait;
    long expectedFrame;
  };
  // At 60 fps and scale 0.5, a frame adds 1/120 of a scaled second, so one scaled second takes 120
  // frames, while an unscaled one takes 60. A wait of zero still gives up the current step and
  // ends in frame 1.
  const Case cases[] = {
      {60, 1.0f, engine::waitSeconds(1.0), 60},
      {30, 1.0f, engine::waitSeconds(1.0), 30},
      {60, 1.0f, engine::waitSeconds(0.5), 30},
      {60, 1.0f, engine::waitSeconds(0.0), 1},
      {60, 0.5f, engine::waitSeconds(1.0), 120},
      {60, 0.5f, engine::waitUnscaled(1.0), 60},
      {60, 0.0f, engine::waitUnscaled(1.0), 60},
      {60, 1.0f, engine::nextFrame(), 1},
      {60, 0.0f, engine::nextFrame(), 1},
  };
  for (const Case& c : cases) {
    FrameDriver driver(c.fps);
    driver.engine().setTimeScale(c.scale);
    auto& host = driver.scene().create("host").addComponent<Host>();
    long done = -1;
    host.startSequence(waitThenRecord(c.wait, &driver.engine().time(), &done));
    // The longest case ends at frame 120, so 200 frames leave room for a late ending to be
    // recorded and seen.
    driver.frames(200);
    EXPECT_EQ(done, c.expectedFrame) << c.fps << " fps, scale " << c.scale;
  }
}

TEST(Sequence, ScaledWaitsNeverEndAtTimeScaleZero) {
  FrameDriver driver;
  driver.engine().setTimeScale(0.0f);
  auto& host = driver.scene().create("host").addComponent<Host>();
  long done = -1;
  host.startSequence(waitThenRecord(engine::waitSeconds(0.1), &driver.engine().time(), &done));
  driver.frames(600);
  EXPECT_EQ(done, -1);
  driver.engine().setTimeScale(1.0f);
  // At scale 1 the 0.1 seconds need six frames, so the wait ends in frame 606. The seventh frame
  // is spare.
  driver.frames(7);
  EXPECT_EQ(done, 606);
}

TEST(Sequence, StartedMidGameWaitsFromNow) {
  FrameDriver driver;
  auto& host = driver.scene().create("host").addComponent<Host>();
  driver.frames(10);
  long done = -1;
  // The wait counts from the moment it starts: 10 frames already run plus 60 for one second gives
  // 70.
  host.startSequence(waitThenRecord(engine::waitSeconds(1.0), &driver.engine().time(), &done));
  driver.frames(100);
  EXPECT_EQ(done, 70);
}

TEST(Sequence, RunsAtOnceToTheFirstWaitAndAwaitsChildren) {
  FrameDriver driver;
  auto& host = driver.scene().create("host").addComponent<Host>();
  std::vector<std::string> log;
  host.startSequence(parent(&log));
  // No frame has been stepped yet, so both beginnings were logged inside startSequence.
  EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins"}));
  driver.step();
  // The parent resumes in the same frame in which its child ends, without losing a frame in
  // between.
  EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "child begins", "child ends",
                                           "parent resumes"}));
  EXPECT_EQ(host.sequences().running(), 0u);
}

TEST(Sequence, DisabledComponentKeepsItsSequencesRunning) {
  FrameDriver driver;
  auto& host = driver.scene().create("host").addComponent<Host>();
  int ticks = 0;
  host.startSequence(ticker(&ticks));
  host.setEnabled(false);
  driver.frames(5);
  // One tick at the start and one in each of the five frames: being disabled does not hold a
  // sequence, unlike being inactive.
  EXPECT_EQ(ticks, 6);
}

TEST(Sequence, DeactivationAndDestructionStopSequences) {
  for (bool destroy : {false, true}) {
    FrameDriver driver;
    // The sequence runs on the child, while the parent is what gets destroyed or deactivated, so
    // the stop has to reach down the hierarchy.
    auto& parentObject = driver.scene().create("parent");
    auto& childObject = driver.scene().create("child", &parentObject.transform());
    auto& host = childObject.addComponent<Host>();
    int ticks = 0;
    host.startSequence(ticker(&ticks));
    driver.frames(2);
    if (destroy) {
      driver.scene().destroy(parentObject);
    } else {
      parentObject.setActive(false);
    }
    driver.frames(3);
    // One tick at the start plus two frames gives 3, and the three later frames must add none.
    EXPECT_EQ(ticks, 3) << (destroy ? "destroyed" : "deactivated");
    if (!destroy) {
      parentObject.setActive(true);
      driver.frames(3);
      EXPECT_EQ(ticks, 3) << "reactivation does not revive stopped sequences";
    }
  }
}

TEST(Sequence, StoppingFromInsideFinishesTheCurrentStepOnly) {
  FrameDriver driver;
  auto& host = driver.scene().create("host").addComponent<Host>();
  int after = 0;
  host.startSequence(stopsItself(&host, &after));
  driver.frames(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(host.sequences().running(), 0u);

  int steps = 0;
  auto& object = driver.scene().create("self");
  object.addComponent<Host>().startSequence(deactivatesOwnObject(&object, &steps));
  driver.frames(3);
  EXPECT_EQ(steps, 1);
}

TEST(Sequence, ASequenceOnAnotherRunnerLivesAndDiesWithThatRunner) {
  FrameDriver driver;
  auto& starter = driver.scene().create("starter").addComponent<Host>();
  auto& other = driver.scene().create("other");
  auto& runnerOwner = other.addComponent<Host>();
  int ticks = 0;
  runnerOwner.startSequence(ticker(&ticks));
  (void)starter;
  driver.scene().destroy(starter.object());
  driver.frames(2);
  // The ticker belongs to the second object's component, so it goes on for both frames and reaches
  // 3. It stops only when that object is deactivated.
  EXPECT_EQ(ticks, 3) << "the starter's destruction does not touch it";
  other.setActive(false);
  driver.frames(2);
  EXPECT_EQ(ticks, 3);
}

TEST(Sequence, ManyRunnersResumeIndependently) {
  FrameDriver driver;
  // Sized up front because each sequence keeps a pointer to its element, and growing the vector
  // later could move them.
  std::vector<int> ticks(50, 0);
  std::vector<Host*> hosts;
  for (int i = 0; i < 50; ++i) {
    hosts.push_back(&driver.scene().create("h").addComponent<Host>());
    hosts.back()->startSequence(ticker(&ticks[i]));
  }
  driver.step();
  for (int i = 0; i < 50; i += 2) hosts[i]->stopAllSequences();
  driver.frames(4);
  // All have 2 ticks after the first step. The even ones stop there, and the odd ones gain four
  // more to reach 6.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ticks[i], i % 2 == 0 ? 2 : 6) << i;
  EXPECT_EQ(driver.scene().scheduler().activeRunners(), 25u);
}
