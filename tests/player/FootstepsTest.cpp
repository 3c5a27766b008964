// The footsteps: the surface the controller's probe finds, the clip each surface plays, the
// head-bob they start and stop (and leave alone while the player is hurt), and the three things
// that drive them: the movement stick, the input controller and the head-bob clips' footfalls.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/prefs/Preferences.h"
#include "player/FootstepScript.h"
#include "player/InputController.h"
#include "tests/player/PlayerFixture.h"

using player_fixture::kMoveStickCentre;
using player_fixture::PlayerHouse;

// The flag is seeded before each probe. Gravel and floor start from the opposite value, so they
// pass only if the probe writes it; the rug and the empty ground are tried with both seeds, since
// there the old value has to survive.
TEST(PlayerFootsteps, TheGroundProbeTellsGravelFromFloorAndIgnoresOtherTags) {
  struct Case {
    const char* what;
    glm::vec3 feet;
    bool wasOnGravel;
    bool onGravel;
  };
  const Case cases[] = {
      {"floor \"golv\"", {0, 0, 0}, true, false},
      {"gravel \"grus\"", {0, 0, -15}, false, true},
      {"a rug keeps gravel", {-15, 0, 0}, true, true},
      {"a rug keeps floor", {-15, 0, 0}, false, false},
      {"nothing within 5 m keeps gravel", {0, 0, 25}, true, true},
      {"nothing within 5 m keeps floor", {0, 0, 25}, false, false},
  };
  PlayerHouse house;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One house serves all the cases, so the player is moved first and the flag seeded afterwards,
    // just before the two steps that probe the new spot.
    house.placePlayer(c.feet);
    house.footsteps->walkGrus = c.wasOnGravel;
    house.steps(2);
    EXPECT_EQ(house.footsteps->walkGrus, c.onGravel);
  }

  // The probe now starts above the player, whose own capsule lies between it and the ground. The
  // flag is seeded false, so true means that the gravel underneath was found.
  house.checkGround->transform().setLocalPosition({0, 2.5f, 0});
  house.placePlayer({0, 0, -15});
  house.footsteps->walkGrus = false;
  house.steps(2);
  EXPECT_TRUE(house.footsteps->walkGrus) << "from above the head the probe passes the player's own capsule";
}

TEST(PlayerFootsteps, IsWalkingFollowsTheHorizontalSpeed) {
  PlayerHouse house;
  ASSERT_TRUE(house.untilGrounded());
  // The arguments are the forward axis, the sideways axis and the number of steps. The second call
  // holds both axes at zero, which leaves only the vertical motion that must not count as walking.
  house.hold(0.5f, 0, 2);
  EXPECT_TRUE(house.footsteps->isWalking);
  house.hold(0, 0, 1);
  EXPECT_FALSE(house.footsteps->isWalking) << "standing, though gravity still presses down";
}

// The rows fix the order of choice: gravel first, then water, then the nightmare clip when the
// preference is exactly 1, and concrete for the rest. Without walking no clip starts, whatever the
// surface. A fresh house for each row keeps earlier starts out of the list.
TEST(PlayerFootsteps, EachSurfacePlaysItsOwnClips) {
  struct Case {
    const char* what;
    bool walking, gravel, water;
    int nightmare;
    const char* clip;  // nullptr: nothing plays
  };
  const Case cases[] = {
      {"gravel", true, true, false, 0, "gravel"},
      {"gravel wins over water", true, true, true, 1, "gravel"},
      {"water", true, false, true, 1, "water"},
      {"nightmare concrete", true, false, false, 1, "sticky"},
      {"concrete", true, false, false, 0, "concrete"},
      {"another nightmare value is not nightmare", true, false, false, 2, "concrete"},
      {"standing still", false, true, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerHouse house;
    house.controller->setEnabled(false);  // it would rewrite the surface flags
    house.driver.engine().preferences().setInt("NightMareOnOff", c.nightmare);
    house.footsteps->isWalking = c.walking;
    house.footsteps->walkGrus = c.gravel;
    house.footsteps->walkWater = c.water;
    house.footsteps->step();
    house.steps(1);
    std::vector<std::string> expected;
    if (c.clip) expected.push_back(c.clip);
    // The whole list is compared, so a second clip started beside the right one fails too, and a
    // null clip demands an empty list.
    EXPECT_EQ(house.startedClips(), expected);
  }
}

// Nothing here calls step() directly; the sounds come from the playing clip. With footfalls at
// 0.25 s and 0.75 s, ten steps reach 0.20 s and hear none, 15 reach 0.30 s and hear one, and 40
// reach 0.80 s and hear two.
TEST(PlayerFootsteps, TheHeadBobClipsRaiseTheFootfalls) {
  PlayerHouse house;
  house.controller->setEnabled(false);
  house.footsteps->isWalking = true;
  house.footsteps->walk();
  house.steps(10);
  EXPECT_EQ(house.started("concrete"), 0) << "the footfall is a quarter second in";
  house.steps(5);
  EXPECT_EQ(house.started("concrete"), 1);
  house.steps(25);
  EXPECT_EQ(house.started("concrete"), 2) << "once every loop of the half-second clip";
}

// walk() works both ways: with isWalking set it plays the clip that the day flags choose, and with
// it cleared it stops that clip. stopwalk() needs no flag, and it silences the footstep source as
// well as the head-bob.
TEST(PlayerFootsteps, WalkPlaysOrStopsTheDaysHeadBobAndStopwalkStopsBoth) {
  struct Case {
    bool day2, day3;
    std::string_view clip;
  };
  const Case cases[] = {
      {false, false, brekka::kHeadBobClip},
      {true, false, brekka::kHeadBobClipDay2},
      {false, true, brekka::kHeadBobClipDay3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    PlayerHouse house;
    house.controller->setEnabled(false);
    house.footsteps->day2 = c.day2;
    house.footsteps->day3 = c.day3;
    house.footsteps->isWalking = true;
    house.footsteps->walk();
    EXPECT_TRUE(house.headBob->isPlaying(c.clip));
    house.footsteps->isWalking = false;
    house.footsteps->walk();
    EXPECT_FALSE(house.headBob->isPlaying(c.clip)) << "not moving: the head-bob stops";

    house.footsteps->isWalking = true;
    house.footsteps->walk();
    // No time has passed for a footfall, so a sound is started by hand. Without it the last check
    // would hold even if stopwalk() left the source alone.
    house.footstepSource->playOneShot(*house.concrete);
    house.footsteps->stopwalk();
    EXPECT_FALSE(house.headBob->isPlaying(c.clip));
    EXPECT_FALSE(house.footstepSource->isPlaying());
  }
}

// Two halves, because walk() could interfere in two ways: by stopping a head-bob while not
// walking, or by starting one while walking. Each half sets isWalking to the value that would
// normally cause the change.
TEST(PlayerFootsteps, WhilePlayerHurtPlaysWalkLeavesTheHeadBobAlone) {
  PlayerHouse house;
  house.controller->setEnabled(false);
  house.headBob->play(brekka::kHeadBobClip);
  // The five-second cross-fade keeps both clips playing at once, and no step runs before the
  // check, so the fade cannot end the head-bob by itself.
  house.headBob->crossFade(brekka::kHurtClip, 5.0f);
  house.footsteps->isWalking = false;
  house.footsteps->walk();
  EXPECT_TRUE(house.headBob->isPlaying(brekka::kHeadBobClip)) << "not stopped";

  // A plain play replaces the head-bob, so from here on only walk() could bring it back.
  house.headBob->play(brekka::kHurtClip);
  house.footsteps->isWalking = true;
  house.footsteps->walk();
  EXPECT_FALSE(house.headBob->isPlaying(brekka::kHeadBobClip)) << "not started";
  EXPECT_TRUE(house.headBob->isPlaying(brekka::kHurtClip));
}

// The finger pushes the stick fully forward and is then lifted. The head-bob is checked straight
// after the lift, with no further steps asked for, so the release has to stop it promptly.
TEST(PlayerFootsteps, TheMovementStickWalksThemWhileDrivenAndStopsThemOnRelease) {
  PlayerHouse house;
  ASSERT_TRUE(house.untilGrounded());
  house.press(1, kMoveStickCentre, {0, 1});
  house.steps(3);
  EXPECT_TRUE(house.headBob->isPlaying(brekka::kHeadBobClip));
  house.lift(1, kMoveStickCentre);
  EXPECT_FALSE(house.headBob->isPlaying(brekka::kHeadBobClip));
}

TEST(PlayerFootsteps, TheInputControllerWalksThemWhileAnAxisIsOffZero) {
  PlayerHouse house;
  auto& driving = house.scene().create("InputController").addComponent<brekka::InputController>();
  // The pivot is the object handed over as the holder of the footsteps that this controller
  // drives.
  driving.footstepScriptHolder = house.pivot;
  ASSERT_TRUE(house.untilGrounded());
  // The three holds cover sideways, centred and backward input. The centred one in the middle
  // matters: it stops the clip, so the last check shows a new start and not a leftover.
  house.hold(0, 0.5f, 2);
  EXPECT_TRUE(house.headBob->isPlaying(brekka::kHeadBobClip)) << "sideways counts";
  house.hold(0, 0, 1);
  EXPECT_FALSE(house.headBob->isPlaying(brekka::kHeadBobClip));
  house.hold(-0.5f, 0, 2);
  EXPECT_TRUE(house.headBob->isPlaying(brekka::kHeadBobClip)) << "backward counts";
}

// The script starts out idle: 25 steps, a whole step length, bring no sound. After stopwalk() and
// then walk() it sounds at intervals of audioStepLengthWalk, five times in 100 steps, until
// stopwalk() ends it.
TEST(PlayerFootsteps, FootstepScriptStepsOncePerStepLengthBetweenWalkAndStopwalk) {
  PlayerHouse house;
  engine::SceneObject& feet = house.build("Feet", {0, 0, 0}, [&](engine::SceneObject& o) {
    // The source must not start by itself, or its own sound would be mistaken for a footstep.
    o.addComponent<engine::AudioSource>().playOnAwake = false;
    o.addComponent<brekka::FootstepScript>().footstepConcrete = {house.concrete};
  });
  auto& script = *feet.getComponent<brekka::FootstepScript>();
  house.steps(25);
  EXPECT_EQ(house.started("concrete"), 0) << "as set up, it waits for a stopwalk and a walk";

  script.stopwalk();
  script.walk();
  house.steps(100);
  std::vector<double> starts;
  // The count was zero before walk(), so the voices gathered here all belong to this walk, and
  // their start times can be compared pair by pair.
  for (const auto& voice : house.backend->voices()) starts.push_back(voice.startedAt);
  ASSERT_EQ(starts.size(), 5u) << "one footstep about every half second over two seconds";
  for (std::size_t i = 1; i < starts.size(); ++i) {
    // A footstep may not come early, apart from rounding, but may come up to two frames late,
    // because time advances here in whole steps.
    EXPECT_GE(starts[i] - starts[i - 1], script.audioStepLengthWalk - 1e-6);
    EXPECT_LE(starts[i] - starts[i - 1], script.audioStepLengthWalk + 2 * player_fixture::kStep + 1e-6);
  }

  script.stopwalk();
  EXPECT_FALSE(feet.getComponent<engine::AudioSource>()->isPlaying());
  // Another second would hold about two more footsteps if the walk were still running.
  house.steps(50);
  EXPECT_EQ(house.started("concrete"), 5) << "no footstep after stopwalk";
}
