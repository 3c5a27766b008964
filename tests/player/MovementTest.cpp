// The controller's walk: the speed table and its boundaries, the head-bob clip speeds, the
// player kept upright, "PlayerSpawn" and the end of the game.
#include <gtest/gtest.h>

#include <string_view>

#include "tests/player/PlayerFixture.h"
#include "tests/support/GlmExpect.h"

using player_fixture::PlayerHouse;
using testing_support::near;

namespace {

// A head-bob clip speed no row of the table sets: a clip still at it was left untouched.
constexpr float kUntouched = 0.25f;

// All three clips get the marker, so a speed written to the wrong day's clip shows up as well as
// one not written.
void presetBobSpeeds(PlayerHouse& house) {
  for (std::string_view clip : {brekka::kHeadBobClip, brekka::kHeadBobClipDay2, brekka::kHeadBobClipDay3}) {
    house.headBob->setSpeed(clip, kUntouched);
  }
}

}  // namespace

// The three speeds differ, so each result shows which one was used: -0.2 gives 0.2 * 5 backward,
// still the forward speed, while -0.5 gives 0.5 * 4. Input outside the rows falls back to the bare
// unit direction at 1 m/s and leaves the clip speed alone.
TEST(PlayerMovement, SpeedTableWithItsBoundariesAndTheDiagonal) {
  struct Case {
    const char* what;
    float v, h;
    bool crouch;
    glm::vec2 velocity;  // metres per second, x and z
    float clipSpeed;
  };
  const glm::vec2 diagonal = glm::normalize(glm::vec2(1, 1));
  // The first component is the sideways axis. The direction has length 1 and the sidestep speed is
  // 0.5 * 3 = 1.5, so the row expects about 1.39 m/s along x and 0.56 along z.
  const glm::vec2 sideways = glm::normalize(glm::vec2(0.5f, 0.2f));
  // The clip speed changes from 0.6 to 0.7 at 0.4 and to 1.0 at 0.8, and each boundary belongs to
  // the faster side. Crouching brings the clip speed to 0.6 without slowing the walk itself.
  const Case cases[] = {
      {"slow forward", 0.2f, 0, false, {0, 1.0f}, 0.6f},
      {"slow backward still counts as forward", -0.2f, 0, false, {0, -1.0f}, 0.6f},
      {"just below walking", 0.39f, 0, false, {0, 1.95f}, 0.6f},
      {"walking from 0.4", 0.4f, 0, false, {0, 2.0f}, 0.7f},
      {"walking crouched", 0.4f, 0, true, {0, 2.0f}, 0.6f},
      {"just below full", 0.79f, 0, false, {0, 3.95f}, 0.7f},
      {"full from 0.8", 0.8f, 0, false, {0, 4.0f}, 1.0f},
      {"full forward", 1.0f, 0, false, {0, 5.0f}, 1.0f},
      {"full forward crouched", 1.0f, 0, true, {0, 5.0f}, 0.6f},
      {"exactly -0.3 keeps the unit direction", -0.3f, 0, false, {0, -1.0f}, kUntouched},
      {"backward", -0.5f, 0, false, {0, -2.0f}, 0.6f},
      {"full backward crouched", -1.0f, 0, true, {0, -4.0f}, 0.6f},
      {"1.5 forward is past the table", 1.5f, 0, false, {0, 1.0f}, kUntouched},
      {"-1.5 backward is past the table", -1.5f, 0, false, {0, -1.0f}, kUntouched},
      {"sidestep", 0.2f, 0.5f, false, sideways * 1.5f, 0.7f},
      {"sidestep crouched", 0.2f, 0.5f, true, sideways * 1.5f, 0.6f},
      {"full sidestep left", 0, -1.0f, false, {-3.0f, 0}, 0.7f},
      {"diagonal: the unit direction", 0.5f, 0.5f, false, diagonal, kUntouched},
      {"diagonal back and left", -0.7f, -0.7f, false, -diagonal, kUntouched},
      {"no input", 0, 0, false, {0, 0}, kUntouched},
  };
  PlayerHouse house;
  house.controller->forwardSpeed = 5.0f;
  house.controller->backwardSpeed = 4.0f;
  house.controller->sidestepSpeed = 3.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one house, so each starts from the same spot, and two idle steps let the
    // motion of the previous case die away before the clip speeds are preset.
    house.placePlayer({0, 0, 0});
    ASSERT_TRUE(house.untilGrounded());
    house.hold(0, 0, 2);
    presetBobSpeeds(house);
    house.controller->playerCrouch = c.crouch;
    house.hold(c.v, c.h, 3);
    ASSERT_TRUE(house.mover->isGrounded());
    EXPECT_TRUE(near(house.horizontalVelocity(), c.velocity, 1e-3f));
    EXPECT_FLOAT_EQ(house.headBob->speed(brekka::kHeadBobClip), c.clipSpeed);
  }
}

// With both flags set, day 2 wins. One step of full forward input writes 1.0 to the chosen clip,
// and the loop over all three clips makes sure that the other two still hold 0.25.
TEST(PlayerMovement, TheHeadBobSpeedGoesToTheDaysClip) {
  struct Case {
    bool day2, day3;
    std::string_view clip;
  };
  const Case cases[] = {
      {false, false, brekka::kHeadBobClip},
      {true, false, brekka::kHeadBobClipDay2},
      {false, true, brekka::kHeadBobClipDay3},
      {true, true, brekka::kHeadBobClipDay2},
  };
  PlayerHouse house;
  ASSERT_TRUE(house.untilGrounded());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    presetBobSpeeds(house);
    house.controller->day2 = c.day2;
    house.controller->day3 = c.day3;
    house.hold(1.0f, 0, 1);
    for (std::string_view clip : {brekka::kHeadBobClip, brekka::kHeadBobClipDay2, brekka::kHeadBobClipDay3}) {
      EXPECT_FLOAT_EQ(house.headBob->speed(clip), clip == c.clip ? 1.0f : kUntouched) << clip;
    }
  }
}

TEST(PlayerMovement, WalksWhereThePlayerFacesAndStandsItUpright) {
  PlayerHouse house;
  ASSERT_TRUE(house.untilGrounded());
  // The pitch of 30 and the roll of 10 must be removed while the yaw of 90 is kept, and neither
  // may tilt or shorten the walk: the velocity is the full 4 m/s along x.
  house.player->transform().setRotation(engine::fromEuler({30, 90, 10}));
  house.hold(1.0f, 0, 3);
  EXPECT_TRUE(near(house.horizontalVelocity(), {4.0f, 0}, 1e-3f)) << "forward is +x at yaw 90";
  glm::vec3 euler = engine::toEuler(house.player->transform().rotation());
  EXPECT_NEAR(PlayerHouse::signedDegrees(euler.x), 0.0f, 1e-3f);
  EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
  EXPECT_NEAR(PlayerHouse::signedDegrees(euler.z), 0.0f, 1e-3f);
}

TEST(PlayerMovement, StartsAtPlayerSpawnWhenThereIsOne) {
  PlayerHouse withSpawn;
  // The spawn object is created before the first step, so it is already in the scene when the
  // controller begins to run.
  withSpawn.scene().create("PlayerSpawn").transform().setPosition({3, 0, -4});
  withSpawn.steps(5);
  glm::vec3 at = withSpawn.player->transform().position();
  // Only x and z are compared, since the height depends on how the player settles on the floor.
  EXPECT_TRUE(near(glm::vec2(at.x, at.z), {3, -4}));

  PlayerHouse without;
  without.steps(5);
  at = without.player->transform().position();
  EXPECT_TRUE(near(glm::vec2(at.x, at.z), {0, 0})) << "the player stays where the scene put it";
}

// The finger is never lifted, so the stick is still driven when the game ends. Switching it off
// has to act as a release, or the head-bob would go on with nothing left to stop it.
TEST(PlayerMovement, OnEndGameSwitchesOffTheSticksAndTheController) {
  PlayerHouse house;
  ASSERT_TRUE(house.untilGrounded());
  house.press(1, player_fixture::kMoveStickCentre, {0, 1});
  house.steps(2);
  ASSERT_TRUE(house.headBob->isPlaying(brekka::kHeadBobClip)) << "the driven stick walks the footsteps";

  house.controller->OnEndGame();
  EXPECT_FALSE(house.moveStick->enabled());
  EXPECT_FALSE(house.lookStick->enabled());
  EXPECT_FALSE(house.controller->enabled());
  EXPECT_FALSE(house.headBob->isPlaying(brekka::kHeadBobClip)) << "the stick let go: the footsteps stop";
  // Taken after the shutdown and compared in all three axes, so ten steps of full forward input
  // must cause neither walking nor falling.
  glm::vec3 before = house.player->transform().position();
  house.hold(1.0f, 0, 10);
  EXPECT_TRUE(near(house.player->transform().position(), before)) << "no more movement";
}
