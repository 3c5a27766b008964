// The double-tap jump and its re-arm, and the falls: the deadly one after a fall-start trigger,
// the harmless ones, and the falling wind that goes with an armed fall.
#include <gtest/gtest.h>

#include "audio/backgroundSound.h"
#include "player/stratFallTimer.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/GlmExpect.h"
#include "tests/support/JournalTexts.h"

using player_fixture::kLookStickCentre;
using player_fixture::kMoveStickCentre;
using player_fixture::PlayerHouse;

namespace {

// A launch faster than gravity, which every move adds: the default 8 m/s never leaves the floor.
constexpr float kLiftingJump = 16.0f;

// A fall-start trigger with its two ambience loops, the first playing at 0.1, the second silent.
brekka::stratFallTimer& fallStart(PlayerHouse& house, glm::vec3 centre, glm::vec3 size) {
  // Returns the address of the built object, because Sound1 and Sound2 are pointers. The volume is
  // set before the backgroundSound is added, so the component joins a source already at its
  // starting level.
  auto loop = [&](const std::string& name, float volume) {
    return &house.build(name, {0, 0, 0}, [&](engine::SceneObject& o) {
      auto& source = o.addComponent<engine::AudioSource>();
      source.setVolume(volume);
      o.addComponent<brekka::backgroundSound>();
    });
  };
  engine::SceneObject* fading = loop("Ambience1", 0.1f);
  engine::SceneObject* rising = loop("Ambience2", 0.0f);
  engine::SceneObject& trigger = house.box("FallStart", "Untagged", centre, size, true);
  auto& timer = trigger.addComponent<brekka::stratFallTimer>();
  timer.player = house.player;
  timer.Sound1 = fading;
  timer.Sound2 = rising;
  return timer;
}

// What the run journaled of deaths by falling, taken.
int fallDeaths(PlayerHouse& house) {
  return static_cast<int>(testing_support::journalTexts(house.driver.engine(), "fell to death").size());
}

// The speeds are part of the check because a death sets them to zero, so a forward speed above
// zero shows that the controller was not stopped. The journal entries are taken first, which
// leaves a later expectDead counting only new ones.
void expectAlive(PlayerHouse& house) {
  EXPECT_EQ(fallDeaths(house), 0);
  EXPECT_FALSE(house.brain->playerGetCaught);
  EXPECT_FALSE(house.brain->playerFallDeath);
  EXPECT_EQ(house.caught->fallingDeadStarts, 0);
  EXPECT_EQ(house.started("landSound"), 0);
  EXPECT_GT(house.controller->forwardSpeed, 0.0f);
}

// Besides the journal, the flags and the sound, a death leaves all three speeds at zero, clears
// the air time and disarms the timer. Those last two are what a kill depends on, so clearing them
// keeps the next grounded step from killing again.
void expectDead(PlayerHouse& house) {
  EXPECT_EQ(fallDeaths(house), 1) << "journaled once";
  EXPECT_TRUE(house.brain->playerGetCaught);
  EXPECT_TRUE(house.brain->playerFallDeath);
  EXPECT_EQ(house.caught->fallingDeadStarts, 1);
  EXPECT_EQ(house.started("landSound"), 1);
  EXPECT_EQ(house.controller->forwardSpeed, 0.0f);
  EXPECT_EQ(house.controller->backwardSpeed, 0.0f);
  EXPECT_EQ(house.controller->sidestepSpeed, 0.0f);
  EXPECT_EQ(house.controller->timeInAir, 0.0f);
  EXPECT_FALSE(house.controller->fallTimerStarted);
}

}  // namespace

// canJump is the latch: the launch clears it, landing does not restore it, and lifting the finger
// does. The test therefore keeps the finger down through the landing and ten more steps before it
// lifts.
TEST(PlayerJump, ADoubleTapOnTheGroundLaunchesOnceUntilTheFingerLifts) {
  PlayerHouse house;
  house.controller->jumpSpeed = kLiftingJump;
  ASSERT_TRUE(house.untilGrounded());
  house.doubleTap(1, kLookStickCentre);
  EXPECT_FALSE(house.mover->isGrounded());
  EXPECT_FLOAT_EQ(house.controller->velocity.y, kLiftingJump);
  EXPECT_FALSE(house.controller->canJump);

  ASSERT_TRUE(house.untilGrounded()) << "lands with the finger still down";
  house.steps(10);
  EXPECT_TRUE(house.mover->isGrounded()) << "no second launch while the finger stays down";
  EXPECT_FALSE(house.controller->canJump);

  house.lift(1, kLookStickCentre);
  EXPECT_TRUE(house.controller->canJump) << "the lift re-arms";
  house.steps(20);  // the next press is a fresh tap run
  house.doubleTap(1, kLookStickCentre);
  EXPECT_FALSE(house.mover->isGrounded()) << "the next double tap launches again";
}

// The double tap is spelled out as down, up, down, with the forward axis held for a step after
// each, so that the run is not interrupted between taps. The launch sets y to 16 and keeps the 4
// m/s of a full forward run in z.
TEST(PlayerJump, ARunningJumpCarriesTheRun) {
  PlayerHouse house;
  house.controller->jumpSpeed = kLiftingJump;
  ASSERT_TRUE(house.untilGrounded());
  house.hold(1.0f, 0, 3);
  house.input.fingerDown(1, kLookStickCentre);
  house.hold(1.0f, 0, 1);
  house.input.fingerUp(1, kLookStickCentre);
  house.hold(1.0f, 0, 1);
  house.input.fingerDown(1, kLookStickCentre);
  house.hold(1.0f, 0, 1);
  EXPECT_TRUE(testing_support::near(house.controller->velocity, {0, kLiftingJump, 4.0f}, 1e-3f));
}

TEST(PlayerJump, ADoubleTapInTheAirDoesNothing) {
  PlayerHouse house;
  house.controller->jumpSpeed = kLiftingJump;
  // Eight metres up leaves room for the taps before the floor is reached. A launch would have made
  // the vertical velocity 16; a negative one shows that gravity alone acted, and canJump remains
  // set for the landing.
  house.placePlayer({0, 8, 0});
  house.steps(1);
  house.doubleTap(1, kLookStickCentre);
  house.lift(1, kLookStickCentre);
  EXPECT_FALSE(house.mover->isGrounded());
  EXPECT_LT(house.controller->velocity.y, 0.0f) << "still only falling";
  EXPECT_TRUE(house.controller->canJump) << "nothing was spent";
}

TEST(PlayerJump, WithoutALookPadTheMovementStickJumps) {
  // The argument builds the house without a look pad, so the same double tap goes to the movement
  // stick instead.
  PlayerHouse house(false);
  house.controller->jumpSpeed = kLiftingJump;
  ASSERT_TRUE(house.untilGrounded());
  house.doubleTap(1, kMoveStickCentre);
  EXPECT_FLOAT_EQ(house.controller->velocity.y, kLiftingJump);
  EXPECT_FALSE(house.mover->isGrounded());
}

// The jump is accepted but cannot lift: 8 m/s up and 9.81 m/s down leave 1.81 m/s downward, which
// presses the player to the floor. The latch is spent all the same, and the velocity is back to
// zero by the time it is read.
TEST(PlayerJump, ALaunchSlowerThanGravityStaysOnTheFloor) {
  PlayerHouse house;
  ASSERT_EQ(house.controller->jumpSpeed, 8.0f);
  ASSERT_TRUE(house.untilGrounded());
  house.doubleTap(1, kLookStickCentre);
  EXPECT_FALSE(house.controller->canJump) << "the double tap was taken";
  EXPECT_TRUE(house.mover->isGrounded()) << "8 m/s up against 9.81 m/s down";
  EXPECT_EQ(house.controller->velocity, glm::vec3(0.0f));
}

// After five steps the gathered fall speed is 9.81 * 0.02 * 5 = 0.981 m/s. The input keeps its
// direction but has a quarter of the 4 m/s speed, a length of 1, so (0.5, 1) becomes about (0.447,
// 0.894). The mover itself falls at 0.981 + 9.81 = 10.791 m/s.
TEST(PlayerJump, InTheAirGravityGathersAndTheInputCountsAQuarter) {
  PlayerHouse house;
  // From twenty metres up, five steps cannot reach the floor, so every one of them is an airborne
  // step.
  house.placePlayer({0, 20, 0});
  house.hold(1.0f, 0.5f, 5);
  ASSERT_FALSE(house.mover->isGrounded());
  EXPECT_NEAR(house.controller->velocity.y, -9.81f * 0.02f * 5, 1e-4f);
  EXPECT_FALSE(house.controller->PlayerIsGrounded);
  glm::vec2 expected = glm::normalize(glm::vec2(0.5f, 1.0f)) * 4.0f * 0.25f;
  EXPECT_NEAR(glm::distance(house.horizontalVelocity(), expected), 0.0f, 1e-3f);
  EXPECT_NEAR(house.mover->velocity().y, house.controller->velocity.y - 9.81f, 1e-3f)
      << "every move adds gravity once more";
}

// The fall lasts longer than the half second that kills an armed player, so the missing trigger is
// what saves this one. The air time reads zero afterwards because it is not counted while unarmed.
TEST(PlayerFall, WalkingOffALedgeWithoutAFallStartTriggerNeverKills) {
  PlayerHouse house;
  house.placePlayer({0, 0, 8});
  ASSERT_TRUE(house.untilGrounded());
  ASSERT_TRUE(house.walkUntilAirborne(1.0f));
  int airSteps = 0;
  // The limit of 400 steps, eight seconds, ends the loop if the player never lands; the assertion
  // after it then reports the failure.
  while (!house.mover->isGrounded() && airSteps < 400) {
    house.steps(1);
    ++airSteps;
  }
  ASSERT_TRUE(house.mover->isGrounded());
  EXPECT_GT(airSteps * player_fixture::kStep, 0.6f) << "a ten-metre fall";
  EXPECT_LT(house.player->transform().position().y, -9.0f);
  expectAlive(house);
  EXPECT_EQ(house.controller->timeInAir, 0.0f);
  EXPECT_EQ(house.started("wind"), 0) << "no wind while unarmed";
}

TEST(PlayerFall, AfterAFallStartTriggerALongFallKillsOnLanding) {
  PlayerHouse house;
  // The trigger lies beyond the start at z 8 and is centred below floor level, so the player meets
  // it on the way off the ledge.
  brekka::stratFallTimer& timer = fallStart(house, {0, -1.5f, 11.5f}, {20, 3, 3});
  house.placePlayer({0, 0, 8});
  ASSERT_TRUE(house.untilGrounded());
  ASSERT_TRUE(house.walkUntilAirborne(1.0f));
  // One more step gives the trigger the time to notice the player. The flag has to be read now,
  // since the death on landing clears it.
  house.steps(1);
  EXPECT_TRUE(house.controller->fallTimerStarted) << "armed by the trigger";
  ASSERT_TRUE(house.untilGrounded());
  expectDead(house);
  EXPECT_EQ(house.started("wind"), 1) << "the wind blew during the armed fall";
  // Thirty steps are 0.6 s, a little more than the wind's half-second fade-out and long enough for
  // the two ambience loops to have swapped.
  house.steps(30);
  EXPECT_FLOAT_EQ(house.fallSoundHolder->getComponent<engine::AudioSource>()->volume(), 0.0f)
      << "and is silent half a second after landing";
  EXPECT_FLOAT_EQ(timer.Sound1->getComponent<engine::AudioSource>()->volume(), 0.0f);
  EXPECT_FLOAT_EQ(timer.Sound2->getComponent<engine::AudioSource>()->volume(), 0.1f);
}

// The drop is two metres, too short to pass the half-second limit. Unlike a death, a survived
// landing clears neither the arming nor the counted air time, so both are still there to be read
// afterwards.
TEST(PlayerFall, AShortArmedFallDoesNotKillAndKeepsItsCount) {
  PlayerHouse house;
  fallStart(house, {11.5f, -0.5f, 0}, {3, 3, 20});
  house.placePlayer({8, 0, 0});
  // Yaw 90 turns forward to +x, so walking forward leads off the ledge on that side, where the
  // trigger was placed.
  house.player->transform().setRotation(engine::fromEuler({0, 90, 0}));
  ASSERT_TRUE(house.untilGrounded());
  ASSERT_TRUE(house.walkUntilAirborne(1.0f));
  ASSERT_TRUE(house.untilGrounded());
  EXPECT_NEAR(house.player->transform().position().y, -2.0f + player_fixture::kSkin, 0.01f);
  expectAlive(house);
  EXPECT_TRUE(house.controller->fallTimerStarted) << "still armed";
  EXPECT_GT(house.controller->timeInAir, 0.1f);
  EXPECT_LE(house.controller->timeInAir, 0.5f);
}

// The two fields are set by hand on a standing player, which tests the limit without a real fall.
// Exactly 0.5 survives and 0.52, one step of 0.02 s more, kills: the comparison is strict and is
// made on a grounded step.
TEST(PlayerFall, OnlyMoreThanHalfASecondOfCountedAirTimeKills) {
  PlayerHouse house;
  ASSERT_TRUE(house.untilGrounded());
  house.controller->fallTimerStarted = true;
  house.controller->timeInAir = 0.5f;
  house.steps(3);
  expectAlive(house);
  EXPECT_EQ(house.controller->timeInAir, 0.5f) << "the count stays";
  EXPECT_TRUE(house.controller->fallTimerStarted);

  house.controller->timeInAir = 0.52f;
  house.steps(1);
  expectDead(house);
  // Further grounded steps must not repeat the death.
  house.steps(3);
  EXPECT_EQ(house.caught->fallingDeadStarts, 1) << "one death";
}
