// The play-script runner on a small engine: when each line runs, turning and looking by degrees
// whatever the look sensitivity, clicks and taps on named images, waits and watches on event
// lines, and how a run ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/GameTick.h"
#include "app/MainCamera.h"
#include "app/PlayRunner.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace app;

// Turns its object by the look axes at a sensitivity the runner does not know; the head
// stops 60 degrees up or down.
struct Looker : engine::Component {
  std::string_view typeName() const override { return "Looker"; }
  // The angle moved is axis times gain times frame time: an axis of 1 turns the view by 37/60,
  // about 0.62 degrees, in a frame of 1/60 second. The runner must find that ratio from how the
  // view answers.
  void update() override {
    const auto* input = engine().system<engine::Input>();
    yaw += input->axis(engine::Input::kMouseX) * kGain * time().deltaTime();
    pitch = std::clamp(pitch + input->axis(engine::Input::kMouseY) * kGain * time().deltaTime(), -60.0f, 60.0f);
    // Pitch is negated because a positive turn about x tips the view down, while a positive
    // `pitch` here means looking up.
    transform().setLocalEulerAngles({-pitch, yaw, 0.0f});
  }
  static constexpr float kGain = 37.0f;
  float yaw = 0.0f;
  float pitch = 0.0f;
};

// Runs scripts against a small engine that has one camera, turned by a Looker, and one button. A
// test may call `run` several times: the engine, the view angles and the devices carry over, while
// the runner and the recorded input start afresh.
class Runner : public testing::Test {
 protected:
  Runner() {
    engine_.addSystem<engine::Input>();
    engine_.addSystem<engine::UiSystem>();
    engine_.addSystem<engine::RenderWorld>();
    engine::SceneObject& eye = engine_.scene().create("Eye");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    // Looker shares the camera's object, so turning that object turns the view.
    looker_ = &eye.addComponent<Looker>();
    engine::UiImage& button = engine_.scene().create("Button").addComponent<engine::UiImage>();
    // With both anchors on the bottom-left corner the image does not stretch with the screen, and
    // its offsets are distances from that corner. Its centre is at (120, 70).
    button.rect.anchorMin = button.rect.anchorMax = glm::vec2(0.0f);
    button.rect.offsetMin = {100, 50};
    button.rect.offsetMax = {140, 90};
    devices_.screen = {640, 480};
    fitToWindow(engine_, devices_.screen);
  }

  // Parses `text` and runs it to its end (at most `limit` frames), feeding `events` (frame, text).
  void run(const std::string& text, const std::vector<std::pair<long, std::string>>& events = {}, long limit = 2000) {
    ScriptParse parsed = parsePlayScript(text, "t.play");
    ASSERT_TRUE(parsed.script) << parsed.error;
    runner_ = std::make_unique<PlayRunner>(std::move(*parsed.script));
    // Without this, `framesOf` would mix in the input of an earlier run in the same test.
    items_.clear();
    // As the game's runs do: the frame in which the script finishes still runs.
    for (frame_ = 0; frame_ < limit && !runner_->finished(); ++frame_) {
      // Input is taken before the frame and events are shown after it, so an event of frame 30 can
      // first affect the input of frame 31.
      FrameInput input = runner_->input(frame_, engine_, devices_.mapper.pointerCaptured());
      for (const InputItem& item : input) items_.emplace_back(frame_, item);
      runGameFrame(engine_, devices_, input, 1.0f / 60.0f);
      // Several events may share a frame; they are passed on in the order of the list.
      std::vector<EventLog::Event> fired;
      for (const auto& [at, what] : events) {
        if (at == frame_) fired.push_back({engine_.time().time, what});
      }
      runner_->observe(frame_, fired);
    }
    // Tells the runner that no more frames come, which turns a line still in progress into a
    // failure.
    runner_->close(frame_);
  }
  // The frames at which `item` was handed to the game.
  std::vector<long> framesOf(const InputItem& item) const {
    std::vector<long> frames;
    for (const auto& [frame, i] : items_) {
      if (i == item) frames.push_back(frame);
    }
    return frames;
  }
  std::string failure() const { return runner_->failure(); }

  engine::Engine engine_;
  Looker* looker_ = nullptr;
  PlayerDevices devices_;
  std::unique_ptr<PlayRunner> runner_;
  std::vector<std::pair<long, InputItem>> items_;
  // After `run` this is the number of frames that ran, one more than the index of the last.
  long frame_ = 0;
};

// Builds the item the runner hands over for a key, to be looked up with `framesOf`.
InputItem key(Key k, bool down) { return DesktopEvent{KeyEvent{k, down}}; }

// At 60 frames a second, 1 s is frame 60 and @2.5 is frame 150. The delay of 0.5 s counts from the
// line above, giving 180. Releasing C takes no time, so the walk starts in that same frame, ends
// at 210, and the press of 0.25 s ends at 225.
TEST_F(Runner, EachLineStartsWhenTheOneBeforeEndsOrAtItsTime) {
  run("hold W\n"
      "wait 1\n"
      "release W\n"
      "@2.5 hold C\n"
      "+0.5 release C\n"
      "walk back for 0.5\n"
      "press E for 0.25\n");
  EXPECT_EQ(failure(), "");
  EXPECT_EQ(framesOf(key(Key::W, true)), std::vector<long>{0});
  EXPECT_EQ(framesOf(key(Key::W, false)), std::vector<long>{60});
  EXPECT_EQ(framesOf(key(Key::C, true)), std::vector<long>{150});
  EXPECT_EQ(framesOf(key(Key::C, false)), std::vector<long>{180});
  EXPECT_EQ(framesOf(key(Key::S, true)), std::vector<long>{180});
  EXPECT_EQ(framesOf(key(Key::S, false)), std::vector<long>{210});
  EXPECT_EQ(framesOf(key(Key::E, true)), std::vector<long>{210});
  EXPECT_EQ(framesOf(key(Key::E, false)), std::vector<long>{225});
  EXPECT_EQ(frame_, 226) << "the run ends with the frame of its last line";
}

// The wait ends at 2 s, after the time the next line asks for. The runner reports this instead of
// running the line late.
TEST_F(Runner, ALineTimedBeforeTheLineAboveEndedFails) {
  run("wait 2\n@1 hold W\n");
  EXPECT_EQ(failure(), "t.play:2: @1 hold W: its time comes before the line above ended, at 2.00 s");
}

TEST_F(Runner, TurnsAndLooksByDegreesWhateverTheSensitivity) {
  run("turn 90\nlook -30\nturn -135\n");
  EXPECT_EQ(failure(), "");
  // 90 and then -135 leave -45.
  EXPECT_NEAR(looker_->yaw, -45.0f, 0.1f);
  EXPECT_NEAR(looker_->pitch, -30.0f, 0.1f);
  EXPECT_TRUE(devices_.mapper.pointerCaptured()) << "the mouse looks with the pointer captured";
  // The turns add up to 90 + 30 + 135 = 255 degrees, so finishing within 120 frames takes more
  // than 2 degrees a frame on average.
  EXPECT_LT(frame_, 120) << "a turn moves the view steadily, not one pixel a frame";
}

// The two cases differ in whether the view moved at all. A look that moves and then stops short
// counts as done, but one that gets no answer from the view is a failure.
TEST_F(Runner, ALookStopsAtTheLimitOfTheHeadAndATurnThatNeverTurnsFails) {
  run("look 80\nhold W\n");
  EXPECT_EQ(failure(), "");
  EXPECT_NEAR(looker_->pitch, 60.0f, 0.01f);
  EXPECT_EQ(framesOf(key(Key::W, true)).size(), 1u) << "the next line runs after the look stops";

  // A disabled component gets no updates, so the mouse input no longer moves the view.
  looker_->setEnabled(false);
  run("turn 30\n");
  EXPECT_EQ(failure(), "t.play:1: turn 30: the view does not turn");
}

TEST_F(Runner, ClicksAndTapsFindTheNamedImageOnTheScreen) {
  run("capture on\nclick Button\ntap Button\n");
  EXPECT_EQ(failure(), "");
  // The image spans 100..140 x 50..90 from the bottom-left of a 640 x 480 screen.
  const glm::vec2 window{120.0f, 480.0f - 70.0f};
  // "capture on" and the click share frame 0, as setting the capture takes no time.
  EXPECT_EQ(framesOf(DesktopEvent{PointerCaptureSet{false}}), std::vector<long>{0}) << "a click frees the pointer";
  // Window positions count y downwards from the top, so the image's centre at height 70 becomes
  // 480 - 70 = 410. The button goes down in one frame and up in the next.
  EXPECT_EQ(framesOf(DesktopEvent{MouseButton{window, true}}), std::vector<long>{0});
  EXPECT_EQ(framesOf(DesktopEvent{MouseButton{window, false}}), std::vector<long>{1});
  // Touches are fractions of the screen with y from the top: 120/640 = 0.1875 and 1 - 70/480,
  // about 0.854. The tap starts in frame 1, the frame in which the click ends.
  const glm::vec2 touch{120.0f / 640.0f, 1.0f - 70.0f / 480.0f};
  EXPECT_EQ(framesOf(DesktopEvent{FingerEvent{PlayRunner::kTapFinger, FingerPhase::Down, touch}}), std::vector<long>{1});
  EXPECT_EQ(framesOf(DesktopEvent{FingerEvent{PlayRunner::kTapFinger, FingerPhase::Up, touch}}), std::vector<long>{2});

  engine_.scene().find("Button")->setActive(false);
  run("click Button\n");
  EXPECT_EQ(failure(), "t.play:1: click Button: no on-screen image \"Button\" is shown");
}

TEST_F(Runner, DisableAndEnableSwitchANamedObjectAndFailOnAnObjectNotThere) {
  run("disable Button\n");
  EXPECT_EQ(failure(), "");
  EXPECT_EQ(engine_.scene().find("Button"), nullptr) << "switched off, so lookups miss it";
  // The object's state carries over from the run before, so these scripts depend on their order.
  run("disable Button\n");
  EXPECT_EQ(failure(), "t.play:1: disable Button: no active object named \"Button\"");
  run("enable Button\n");
  EXPECT_EQ(failure(), "");
  EXPECT_NE(engine_.scene().find("Button"), nullptr) << "switched on again";
  run("enable Button\n");
  EXPECT_EQ(failure(), "t.play:1: enable Button: no hidden object named \"Button\"");
}

TEST_F(Runner, WaitUntilReadsTheEventLinesInOrderAndFailsWhenItsLineDoesNotCome) {
  run("wait until \"door\" within 2\nhold W\n", {{30, "a door opened"}});
  EXPECT_EQ(failure(), "");
  // The event is seen at the end of frame 30, so the line after the wait starts one frame later.
  EXPECT_EQ(framesOf(key(Key::W, true)), std::vector<long>{31});

  run("walk forward for 1\nwait until \"door\" within 2\nhold C\n", {{30, "a door opened"}});
  EXPECT_EQ(failure(), "") << "a line printed while the walk went on counts";
  // The event came at frame 30 of a 60-frame walk, so the wait is met as soon as it starts and C
  // goes down in frame 60.
  EXPECT_EQ(framesOf(key(Key::C, true)), std::vector<long>{60});

  // The first wait uses up the event of frame 30. The second starts at frame 31, about 0.52 s, and
  // gives up 2 seconds later at 2.52 s.
  run("wait until \"door\"\nwait until \"door\" within 2\n", {{30, "a door opened"}});
  EXPECT_EQ(failure(), "t.play:2: wait until \"door\" within 2: not seen by 2.52 s")
      << "one line is found once";
}

TEST_F(Runner, WatchesRunBesideTheLinesAndHoldTheEndOfTheRunUntilSettled) {
  run("expect \"noise\" within 3\nwait 1\n", {{150, "noise at (1, 2, 3)"}});
  EXPECT_EQ(failure(), "");
  // The script's wait ends at frame 60, but the watch is open until the event of frame 150. Frame
  // 151 is then the last, which makes 152 frames.
  EXPECT_EQ(frame_, 152) << "the run waits for its open watch";

  // The event comes at 150/60 = 2.5 s, after the limit of 2 s.
  run("expect \"noise\" within 2\n", {{150, "noise at (1, 2, 3)"}});
  EXPECT_EQ(failure(), "t.play:1: expect \"noise\" within 2: not seen by 2.00 s");

  // Without a "for", the watch lasts as long as the run, so an event at frame 100, about 1.67 s,
  // breaks it. With "for 1" below, it is over by then.
  run("expect never \"caught\"\nwait 3\n", {{100, "caught in the open"}});
  EXPECT_NE(failure().find("t.play:1: expect never \"caught\": came: "), std::string::npos) << failure();
  EXPECT_NE(failure().find("caught in the open"), std::string::npos);

  run("expect never \"caught\" for 1\nwait 3\n", {{100, "caught in the open"}});
  EXPECT_EQ(failure(), "") << "the watch ended after a second";
}

// "wait Nav1" is also the start of "wait Nav12". A plain text match would be met at frame 10 and
// press W at 11; the whole-line match waits for frame 40.
TEST_F(Runner, ALineWordMatchesWholeEventLinesOnly) {
  const std::vector<std::pair<long, std::string>> events = {{10, "wait Nav12"}, {40, "wait Nav1"}};
  run("wait until line \"wait Nav1\" within 2\nhold W\n", events);
  EXPECT_EQ(failure(), "");
  EXPECT_EQ(framesOf(key(Key::W, true)), std::vector<long>{41}) << "Nav12 is not Nav1";

  // The limit of 0.5 s is frame 30. The longer line at frame 10 does not count, and the exact one
  // comes too late at frame 40.
  run("expect line \"wait Nav1\" within 0.5\n", events);
  EXPECT_EQ(failure(), "t.play:1: expect line \"wait Nav1\" within 0.5: not seen by 0.50 s");

  run("expect never line \"wait Nav\"\nwait 1\n", events);
  EXPECT_EQ(failure(), "") << "no line is only \"wait Nav\"";
}

TEST_F(Runner, AnEndLineOrTheEndOfTheRunStopsTheScript) {
  run("wait 1\nend\nhold W\n");
  EXPECT_EQ(failure(), "");
  EXPECT_EQ(frame_, 61) << "the frame of the end line is the last";
  EXPECT_TRUE(framesOf(key(Key::W, true)).empty());

  // The run is cut off after 60 frames, so `close` finds the wait unfinished at 1.00 s and names
  // its line.
  run("wait 5\n", {}, 60);
  EXPECT_EQ(failure(), "t.play:1: wait 5: the run ended at 1.00 s before this line was done");
}

}  // namespace
