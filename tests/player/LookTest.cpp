// Looking around: the controller's look pad and tilt steering while grounded, and the touch look
// with its pitch limit, its sensitivity and its switch.
#include <gtest/gtest.h>

#include "day_cycle/saveSensitivityData.h"
#include "engine/core/Math.h"
#include "player/CameraFollowExample.h"
#include "tests/player/PlayerFixture.h"

using brekka::CameraFollowExample;
using player_fixture::kLookStickCentre;
using player_fixture::PlayerHouse;

// At 50 degrees a second a step of 0.02 s turns one degree, so 10 degrees take ten steps: the one
// in press and the nine that follow. Pitch runs at half that rate, so ten steps give 5 degrees,
// negative when looking up.
TEST(PlayerLook, TheLookPadYawsThePlayerAndPitchesThePivotWhileGrounded) {
  PlayerHouse house;
  ASSERT_TRUE(house.untilGrounded());
  house.press(1, kLookStickCentre, {1, 0});
  house.steps(9);
  EXPECT_NEAR(house.yaw(), 10.0f, 1e-3f) << "50 degrees a second at the pad's edge";
  EXPECT_NEAR(house.pivotPitch(), 0.0f, 1e-3f);

  // The finger slides from the right edge of the pad to its top without lifting, so the yaw has to
  // stand still while the pitch starts.
  house.input.fingerMove(1, kLookStickCentre + glm::vec2(0, player_fixture::kStickHalf));
  house.steps(10);
  EXPECT_NEAR(house.yaw(), 10.0f, 1e-3f);
  EXPECT_NEAR(house.pivotPitch(), -5.0f, 1e-3f) << "25 degrees a second, pad up looks up";

  // The step before the finger moves lets the controller see that the player is off the ground;
  // otherwise the first sideways push might still count as grounded.
  house.placePlayer({0, 8, 0});
  house.steps(1);
  house.input.fingerMove(1, kLookStickCentre + glm::vec2(player_fixture::kStickHalf, 0));
  house.steps(10);
  ASSERT_FALSE(house.mover->isGrounded());
  EXPECT_NEAR(house.yaw(), 10.0f, 1e-3f) << "no look in the air";
}

TEST(PlayerLook, WithoutALookPadTheTiltSteers) {
  struct Case {
    const char* what;
    glm::vec3 tilt;
    float yawPerStep;    // degrees
    float pitchPerStep;  // degrees, positive looks down
  };
  // The yaw rows both fit (0.1 - y) / 0.9: a y of 0.55 gives -0.5 degrees a step and -0.55 gives
  // 0.65 / 0.9, about 0.72. That is why the two directions are not equal. Pitch moves by a fixed
  // quarter degree a step, whatever the exact lean.
  const Case cases[] = {
      {"lying flat", {0, 0, -1}, 0, 0},
      {"leaning far to the left: pitch one way", {-0.8f, 0, -0.5f}, 0, -0.25f},
      {"leaning a little to the left: pitch the other way", {-0.2f, 0, -0.5f}, 0, 0.25f},
      {"between the thresholds", {-0.5f, 0, -0.5f}, 0, 0},
      {"screen facing down", {-0.8f, 0, 0.5f}, 0, 0},
      {"leaning to the right", {0.8f, 0, -0.5f}, 0, 0},
      {"turned one way", {0, 0.55f, -0.8f}, -0.5f, 0},
      {"turned the other way, as the rule's offset makes it", {0, -0.55f, -0.8f}, 0.65f / 0.9f, 0},
      {"inside the yaw dead zone", {0, 0.05f, -1}, 0, 0},
  };
  PlayerHouse house(false);
  ASSERT_TRUE(house.untilGrounded());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The turns add up from step to step, so body and pivot both go back to no rotation before
    // each tilt. The expected angles are then simply ten times the rate per step.
    house.player->transform().setRotation(glm::quat(1, 0, 0, 0));
    house.pivot->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    house.input.setAcceleration(c.tilt);
    house.steps(10);
    EXPECT_NEAR(house.yaw(), 10 * c.yawPerStep, 1e-3f);
    EXPECT_NEAR(house.pivotPitch(), 10 * c.pitchPerStep, 1e-3f);
  }
}

namespace {

// A body that yaws, its head that pitches and the switch that lets it pitch, at 50 frames a second.
struct TouchLook : ::testing::Test {
  // The sensitivity is static data that outlives a test, so it is reset here and again in the
  // destructor; a value left behind would change the speeds in the next test. The head is a child
  // of the body, so it follows the yaw and adds its own pitch.
  TouchLook() {
    brekka::saveSensitivityData::resetForTests();
    engine::SceneObject& body = driver.scene().create("Body");
    head = &driver.scene().create("Head", &body.transform()).transform();
    active = &driver.scene().create("PlayerActive");
    look = &body.addComponent<CameraFollowExample>();
    look->player = &body.transform();
    look->playerHead = head;
    look->playerActive = active;
  }
  ~TouchLook() override { brekka::saveSensitivityData::resetForTests(); }
  // Both axes are fed again before every step, so each frame sees the same mouse movement.
  void feed(float mouseX, float mouseY, int frames) {
    for (int i = 0; i < frames; ++i) {
      input.feedAxis(engine::Input::kMouseX, mouseX);
      input.feedAxis(engine::Input::kMouseY, mouseY);
      driver.step();
    }
  }
  float yaw() const { return engine::toEuler(look->player->rotation()).y; }
  // Reads the local rotation, so the body's yaw stays out of it, and turns the angle into one
  // signed around zero, which the checks for 80 and -80 need.
  float headPitch() const { return PlayerHouse::signedDegrees(engine::toEuler(head->localRotation()).x); }

  // Must stay declared before input: members are initialised in order of declaration, and input
  // takes its reference from this driver's engine.
  testing_support::FrameDriver driver{50.0};
  engine::Input& input = driver.engine().addSystem<engine::Input>();
  engine::Transform* head = nullptr;
  engine::SceneObject* active = nullptr;
  CameraFollowExample* look = nullptr;
};

}  // namespace

TEST_F(TouchLook, SpeedsFollowTheSensitivity) {
  driver.engine().preferences().setInt("slideData", 300);
  feed(1.0f, 0.5f, 10);
  EXPECT_FLOAT_EQ(look->YawSpeed, 300.0f);
  EXPECT_FLOAT_EQ(look->PitchSpeed, 150.0f);
  EXPECT_NEAR(yaw(), 10 * 300 * 1.2f * 0.02f, 1e-2f);
  EXPECT_NEAR(look->rotationx, 10 * 0.5f * 150 * 1.2f * 0.02f, 1e-3f);
  EXPECT_NEAR(headPitch(), -look->rotationx, 1e-3f) << "a positive rotationx looks up";
}

// With the fresh sensitivity of 150 the pitch speed is 75, so one frame asks for 100 * 75 * 1.2 *
// 0.02 = 180 degrees and passes the limit at once. The way back starts from 80 and is stopped at
// -80, not at a value still owed from before.
TEST_F(TouchLook, PitchStopsAtEightyDegreesEitherWay) {
  feed(0, 100.0f, 10);
  EXPECT_FLOAT_EQ(look->rotationx, 80.0f);
  EXPECT_NEAR(headPitch(), -80.0f, 1e-3f);
  feed(0, -100.0f, 10);
  EXPECT_FLOAT_EQ(look->rotationx, -80.0f);
  EXPECT_NEAR(headPitch(), 80.0f, 1e-3f);
}

// The pitch is raised first, to 5 * 75 * 1.2 * 0.02 = 9 degrees, so the test can tell a view that
// holds its pitch from one that returns to level. The yaw then turns 10 * 3.6 = 36 degrees as
// usual.
TEST_F(TouchLook, WhilePlayerActiveIsInactiveTheViewOnlyYaws) {
  feed(0, 1.0f, 5);
  float pitched = look->rotationx;
  ASSERT_GT(pitched, 0.0f);
  active->setActive(false);
  feed(1.0f, 1.0f, 10);
  EXPECT_EQ(look->PitchSpeed, 0.0f);
  EXPECT_FLOAT_EQ(look->rotationx, pitched);
  EXPECT_NEAR(yaw(), 10 * 150 * 1.2f * 0.02f, 1e-2f) << "150, the sensitivity of a fresh install";
}
