/*
 * Checks an on-screen stick from the finger's events to the axes, callbacks and knob that it
 * drives. The helpers pass one finger event to the input system and run one frame, after which the
 * stick's state and axes are up to date. The stick belongs to the finger that came down on it
 * until that finger lifts or the stick is disabled or destroyed. The shared log records the
 * callbacks in the order they came.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/TouchStick.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GlmExpect.h"

using engine::Input;
using engine::TouchStick;
using testing_support::FrameDriver;
using testing_support::near;

namespace {

// Reads the stick in the physics step, where a movement controller would.
struct StickReader : engine::Component {
  explicit StickReader(TouchStick* stick) : stick(stick) {}
  std::string_view typeName() const override { return "StickReader"; }
  void fixedUpdate() override { seen.push_back(stick->position()); }
  TouchStick* stick;
  std::vector<glm::vec2> seen;
};

// A 200-pixel stick whose centre is (200, 200) on any screen: anchored at the lower-left corner.
struct InputStickTest : ::testing::Test {
  InputStickTest() {
    // Runs after the members are built, so the UI system joins an engine that already has the
    // input system and the stick.
    driver.engine().addSystem<engine::UiSystem>();
    stick.rect = {{0, 0}, {0, 0}, {100, 100}, {300, 300}};
    stick.horizontalAxis = "Horizontal";
    stick.verticalAxis = "Vertical";
    stick.whileDriven = [this] { log.push_back("driven"); };
    stick.onRelease = [this] { log.push_back("released"); };
  }
  void press(glm::vec2 at) {
    // The assignment inside the call also stores the place, which lift() uses later as the point
    // where the finger leaves.
    input.fingerDown(7, finger = at);
    driver.step();
  }
  void moveTo(glm::vec2 at) {
    input.fingerMove(7, finger = at);
    driver.step();
  }
  void lift() {
    input.fingerUp(7, finger);
    driver.step();
  }

  // At 50 frames a second each helper causes one physics step. The input system and the stick are
  // built from driver, so it comes first.
  FrameDriver driver{50.0};
  Input& input = driver.engine().addSystem<Input>();
  TouchStick& stick = driver.scene().create("stick").addComponent<TouchStick>();
  std::vector<std::string> log;
  glm::vec2 finger{0.0f};
};

}  // namespace

TEST_F(InputStickTest, PositionIsTheFingersOffsetFromTheCentreKeptInTheUnitDisc) {
  struct Case {
    const char* what;
    glm::vec2 finger;
    glm::vec2 expected;
  };
  // Offsets are divided by the radius of 100: (250, 150) gives (0.5, -0.5). (500, 500) gives (3,
  // 3), which is shortened to length 1, or about 0.707 on each axis.
  const float diagonal = std::sqrt(0.5f);
  const Case cases[] = {
      {"centre", {200, 200}, {0, 0}},
      {"half way down-right", {250, 150}, {0.5f, -0.5f}},
      {"right edge", {300, 200}, {1, 0}},
      {"top edge", {200, 300}, {0, 1}},
      {"beyond the left edge", {20, 200}, {-1, 0}},
      {"beyond the upper-right corner", {500, 500}, {diagonal, diagonal}},
  };
  // The finger has to come down on the stick first; after that, the cases may move it anywhere.
  press({200, 200});
  for (const Case& c : cases) {
    moveTo(c.finger);
    EXPECT_TRUE(stick.fingerDown()) << c.what;
    EXPECT_TRUE(near(stick.position(), c.expected, 1e-5f)) << c.what;
    EXPECT_NEAR(input.axis("Horizontal"), c.expected.x, 1e-5f) << c.what;
    EXPECT_NEAR(input.axis("Vertical"), c.expected.y, 1e-5f) << c.what;
  }
}

TEST_F(InputStickTest, TheFingerDrivesItUntilItLiftsThenItRecentresAndReleasesOnce) {
  press({250, 200});
  moveTo({260, 240});
  driver.step();
  // One call for each frame with the finger down: the press, the move and the frame in which it
  // rested.
  EXPECT_EQ(log, (std::vector<std::string>{"driven", "driven", "driven"}));
  EXPECT_EQ(stick.fingerId(), 7);
  EXPECT_EQ(stick.tapCount(), 1);

  lift();
  EXPECT_FALSE(stick.fingerDown());
  EXPECT_EQ(stick.position(), glm::vec2(0, 0));
  EXPECT_EQ(stick.tapCount(), 0);
  EXPECT_EQ(input.axis("Horizontal"), 0.0f);
  // Further frames without a finger must not repeat the release.
  driver.frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"driven", "driven", "driven", "released"}));
}

TEST_F(InputStickTest, PhysicsStepsSeeTheFramesPositionAlready) {
  auto& reader = driver.scene().create("controller").addComponent<StickReader>(&stick);
  press({300, 200});
  moveTo({200, 100});
  lift();
  // Three helper calls are three frames with one step each. Had the stick been sampled after
  // physics, each entry would lag a frame behind.
  ASSERT_EQ(reader.seen.size(), 3u);
  EXPECT_TRUE(near(reader.seen[0], {1, 0}, 1e-5f)) << "pressed";
  EXPECT_TRUE(near(reader.seen[1], {0, -1}, 1e-5f)) << "moved";
  EXPECT_TRUE(near(reader.seen[2], {0, 0}, 1e-5f)) << "lifted";
}

TEST_F(InputStickTest, OnlyAFingerThatComesDownOnItTakesIt) {
  press({600, 200});  // beside the stick
  // Sliding onto the stick is not enough; the finger came down beside it.
  moveTo({200, 200});
  EXPECT_FALSE(stick.fingerDown());
  EXPECT_TRUE(log.empty());

  // A second stick does not take the first stick's finger as it slides over.
  TouchStick& other = driver.scene().create("other").addComponent<TouchStick>();
  // Its centre is (500, 200), the very point the finger slides to below.
  other.rect = {{0, 0}, {0, 0}, {400, 100}, {600, 300}};
  lift();
  press({200, 200});
  moveTo({500, 200});
  EXPECT_TRUE(stick.fingerDown());
  EXPECT_FALSE(other.fingerDown());
}

TEST_F(InputStickTest, ADoubleTapOnTheStickShowsInItsTapCount) {
  press({200, 200});
  lift();
  // Five frames at 50 fps are a pause of 0.1 s. The second tap also lands 5 pixels off on each
  // axis and still counts, although lifting had set the stick's own count to 0.
  driver.frames(5);
  press({205, 195});
  EXPECT_EQ(stick.tapCount(), 2);
}

// The 200-pixel stick with a 50-pixel knob in its middle: the knob travels 75 pixels each way.
TEST_F(InputStickTest, ItsKnobFollowsThePositionInsideTheStickAndGoesBackWhenItRecentres) {
  engine::UiImage& knob = driver.scene().create("knob").addComponent<engine::UiImage>();
  knob.rect = {{0, 0}, {0, 0}, {175, 175}, {225, 225}};
  stick.knob = &knob;
  struct Case {
    const char* what;
    glm::vec2 finger;
    glm::vec2 centre;
  };
  // The knob's centre is 200 plus 75 times the position: half way right gives 237.5. At the
  // upper-left limit each axis moves by about 53, to roughly (147, 253).
  const float diagonal = 75.0f * std::sqrt(0.5f);
  const Case cases[] = {
      {"half way right", {250, 200}, {237.5f, 200}},
      {"at the top edge", {200, 300}, {200, 275}},
      {"far out up-left", {0, 400}, {200 - diagonal, 200 + diagonal}},
  };
  press({200, 200});
  for (const Case& c : cases) {
    moveTo(c.finger);
    EXPECT_TRUE(near(knob.screenRect().center(), c.centre, 1e-3f)) << c.what;
    // The knob is moved, not stretched, so its width stays as laid out.
    EXPECT_FLOAT_EQ(knob.screenRect().width, 50.0f) << c.what;
  }
  lift();
  driver.step();
  EXPECT_TRUE(near(knob.screenRect().center(), glm::vec2(200, 200), 1e-3f)) << "back in its place";

  press({300, 200});
  // No frame runs between this and the check, so disabling itself has to put the knob back.
  stick.setEnabled(false);
  EXPECT_TRUE(near(knob.screenRect().center(), glm::vec2(200, 200), 1e-3f)) << "disabled, it goes back at once";
}

TEST_F(InputStickTest, DisablingItWhileDrivenReleasesAtOnce) {
  press({250, 250});
  stick.setEnabled(false);
  EXPECT_FALSE(stick.fingerDown());
  // The release is logged by setEnabled() itself, before another frame runs.
  EXPECT_EQ(log, (std::vector<std::string>{"driven", "released"}));
  driver.step();
  EXPECT_EQ(input.axis("Vertical"), 0.0f);

  // Enabled again, it waits for a new finger.
  stick.setEnabled(true);
  driver.step();
  // The old finger is still down, since lift() comes only later, and must not be taken up again.
  EXPECT_FALSE(stick.fingerDown());

  // Destroyed while steered, it leaves the input system's sampling for good.
  lift();
  press({200, 200});
  ASSERT_TRUE(stick.fingerDown());
  // From here on only the input system is asked, as the stick no longer exists to answer.
  driver.scene().destroy(stick.object());
  moveTo({250, 200});
  driver.frames(2);
  EXPECT_EQ(input.axis("Horizontal"), 0.0f);
}

TEST_F(InputStickTest, TheStickAndTheAppFeedTheSameAxisTheLargerCounts) {
  press({250, 200});  // 0.5 to the right
  // Farther from zero than the stick's 0.5, so it wins for this frame.
  input.feedAxis("Horizontal", -1.0f);  // the left arrow key
  driver.step();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), -1.0f);
  input.feedAxis("Horizontal", 0.2f);
  driver.step();
  // The app's -1 lasted one frame, while the stick feeds 0.5 again as long as the finger stays,
  // and that beats 0.2.
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.5f);
}
