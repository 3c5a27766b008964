// The catch turns the view and ends the day once; the fall death ends it without a sound; the
// hiding flags are cleared only while the player object is active.

#include <gtest/gtest.h>

#include "tests/day_cycle/CaughtFixture.h"

namespace {

using caught_fixture::CaughtScene;

// About 0.95 degrees. Twelve such steps make 0.2 rad, or about 11.5 degrees.
constexpr float kRadiansPerFrame = 1.0f / 60.0f;  // speed 1 rad/s at 60 frames a second

/// Runs frames while Brekka holds the player; returns how many of them turned the view.
int turnWhileHeld(CaughtScene& s, int limit = 200) {
  // The limit ends the loop if the flag is never cleared, so a broken sequence fails the checks
  // instead of hanging. The frame in which the flag clears is still counted if it turned the view.
  int turns = 0;
  for (int i = 0; i < limit && s.caught->brekkaTakePlayer; ++i) {
    glm::quat before = s.eye->rotation();
    s.frames(1);
    // The comparison adds 1 or 0. The threshold lies far below one step of about 0.95 degrees, so
    // rounding noise does not count as a turn.
    turns += engine::angleBetween(before, s.eye->rotation()) > 1e-4f;
  }
  return turns;
}

// Covers the ordinary catch from the flag to the end of day, then repeats it in the same run to
// see which parts happen again.
TEST(CaughtSequencesTest, ACatchTurnsTheViewAStepAFrameThenEndsTheDayOnce) {
  CaughtScene s;
  s.frames(1);
  s.stepSource->play();
  s.catchPlayer();
  int turns = turnWhileHeld(s);
  // The flag clears 0.2 s after the first frame: twelve or thirteen frames each turn one step.
  EXPECT_GE(turns, 12);
  EXPECT_LE(turns, 13);
  // The total angle must equal the number of turning frames times one step, so a frame that turned
  // twice or by a different amount would show. Twelve turns give about 11.46 degrees.
  EXPECT_NEAR(s.viewTurn(), glm::degrees(turns * kRadiansPerFrame), 0.05f);
  EXPECT_EQ(s.end->starts, 1);
  // A further second, five times the hold, shows that the finished catch does not start the end of
  // day again.
  s.frames(60);
  EXPECT_EQ(s.end->starts, 1);
  EXPECT_EQ(s.started("PCaught"), 1);
  EXPECT_EQ(s.started("PCaughtNightmare"), 0);
  EXPECT_TRUE(s.caught->soundPlaying);
  // A second catch in the same run ends the day again but plays no second sound.
  s.catchPlayer();
  turnWhileHeld(s);
  EXPECT_EQ(s.end->starts, 2);
  EXPECT_EQ(s.started("PCaught"), 1);
}

TEST(CaughtSequencesTest, ACatchCutShortByDeactivationStillEndsTheDayOnceBack) {
  CaughtScene s;
  s.frames(1);
  s.catchPlayer();
  // Three frames are well inside the hold of 0.2 s, so the catch is cut off before it can end the
  // day.
  s.frames(3);
  engine::SceneObject* root = s.scene().find("PlayerRoot");
  root->setActive(false);
  // Half a second is longer than the whole hold. A timer still running on the inactive root would
  // have ended the day by now.
  s.frames(30);
  EXPECT_EQ(s.end->starts, 0);
  EXPECT_TRUE(s.caught->brekkaTakePlayer);
  root->setActive(true);
  // The hold begins afresh on return: twelve or thirteen turns are expected again, not the nine or
  // so that were left.
  int turns = turnWhileHeld(s);
  EXPECT_GE(turns, 12);
  EXPECT_LE(turns, 13);
  EXPECT_EQ(s.end->starts, 1);
}

TEST(CaughtSequencesTest, ACatchTakesTheControlsAndZoomsToThirtyDegrees) {
  CaughtScene s;
  s.frames(1);
  s.stepSource->play();
  s.catchPlayer();
  // A single frame must be enough to take everything away; only the zoom needs longer.
  s.frames(1);
  EXPECT_FALSE(s.stepSource->isPlaying());
  EXPECT_EQ(s.controller->forwardSpeed, 0.0f);
  EXPECT_EQ(s.controller->backwardSpeed, 0.0f);
  EXPECT_EQ(s.controller->sidestepSpeed, 0.0f);
  // At least one, since the number of calls during a catch is not fixed here.
  EXPECT_GE(s.trap->hits, 1);
  EXPECT_FALSE(s.look->enabled());
  EXPECT_EQ(s.removeBar->fillAmount, 0.0f);
  EXPECT_TRUE(s.doors->playerTaken);
  EXPECT_TRUE(s.items->playerTaken);
  for (engine::SceneObject* control : s.alwaysHidden) EXPECT_FALSE(control->activeSelf()) << control->name();
  for (engine::SceneObject* control : s.coffinAndCar) EXPECT_FALSE(control->activeSelf()) << control->name();
  EXPECT_LT(s.fov(), 60.0f);
  s.frames(60);
  EXPECT_EQ(s.inventory->checks, 0) << "her catch leaves the held item in hand";
  EXPECT_TRUE(s.caught->stopFOV);
  EXPECT_FALSE(s.caught->startFOV);
  EXPECT_LE(s.fov(), 30.0f);
  // The zoom stops on the first frame at or below 30, so it may overshoot by less than one step of
  // 100/60, about 1.67 degrees. The accepted range is above 28.33 and up to 30.
  EXPECT_GT(s.fov(), 30.0f - 100.0f / 60.0f);
}

TEST(CaughtSequencesTest, TheStruckCatchPutsTheViewBackToSixtyAndPlaysTheDeathBeforeTheEndOfDay) {
  CaughtScene s;
  s.brain->playerCaughtLastTime = true;
  s.frames(1);
  s.catchPlayer();
  int frames = 0;
  // The day must not end in any frame before the death clip plays, and the cap of 200 frames keeps
  // a missing clip from looping forever.
  while (!s.death->isPlaying("PlayerDie") && frames < 200) {
    EXPECT_EQ(s.end->starts, 0);
    s.frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 48, 1);  // 0.8 s
  EXPECT_EQ(s.fov(), 60.0f);
  EXPECT_EQ(s.death->speed("PlayerDie"), 1.0f);
  EXPECT_EQ(s.end->starts, 0);
  // The frames before the death clip are taken as turning frames and the rest are measured: about
  // 48 plus 12 makes the 60 of one second.
  int turns = frames + turnWhileHeld(s);
  EXPECT_NEAR(turns, 60, 2);  // the view turns for the whole second she holds the player
  EXPECT_EQ(s.end->starts, 1);
  // Half a second more shows that the zoom does not start again from 60.
  s.frames(30);
  EXPECT_EQ(s.fov(), 60.0f);
  EXPECT_EQ(s.end->starts, 1);
  EXPECT_EQ(s.started("PCaught"), 1);
}

// Only the value 1 adds the nightmare sound, and it plays together with the plain one, not in its
// place. The value 2 behaves like 0.
TEST(CaughtSequencesTest, TheNightmareSettingPicksTheCaughtSound) {
  struct Case {
    int nightmare;
    int plain;
    int nightmareSound;
  };
  for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{2, 1, 0}}) {
    SCOPED_TRACE(c.nightmare);
    CaughtScene s;
    s.driver.engine().preferences().setInt("NightMareOnOff", c.nightmare);
    s.frames(1);
    s.catchPlayer();
    s.frames(90);
    EXPECT_EQ(s.started("PCaught"), c.plain);
    EXPECT_EQ(s.started("PCaughtNightmare"), c.nightmareSound);
  }
}

// Runs the fall sequence directly, once with her standing and once with ragdollSpawn set; only the
// restart flag may differ between the two.
TEST(CaughtSequencesTest, AFallDeathEndsTheDaySilentlyAndTellsTheRestartOnlyWhileSheIsDown) {
  for (bool down : {false, true}) {
    SCOPED_TRACE(down);
    CaughtScene s;
    s.brain->ragdollSpawn = down;
    s.frames(1);
    // No frame runs between this start and the checks below, so everything they look at must
    // happen before the sequence's first wait.
    s.caught->startSequence(s.caught->fallingDead());
    EXPECT_EQ(s.restart->playerFallDead, down);
    EXPECT_EQ(s.controller->forwardSpeed, 0.0f);
    EXPECT_EQ(s.trap->stuck, 1);
    EXPECT_EQ(s.trap->hits, 0);
    EXPECT_EQ(s.crawl->standUps, 1);
    EXPECT_EQ(s.inventory->checks, 1);
    EXPECT_TRUE(s.overlay->activeSelf());
    EXPECT_TRUE(s.death->isPlaying("PlayerDie"));
    EXPECT_FALSE(s.look->enabled());
    EXPECT_TRUE(s.doors->playerTaken);
    EXPECT_TRUE(s.items->playerTaken);
    for (engine::SceneObject* control : s.alwaysHidden) EXPECT_FALSE(control->activeSelf()) << control->name();
    for (engine::SceneObject* control : s.coffinAndCar) EXPECT_TRUE(control->activeSelf()) << control->name();
    // Eleven frames are 0.183 s, just short of 0.2 s; two more make 0.217 s, just past it.
    s.frames(11);
    EXPECT_EQ(s.end->starts, 0);
    s.frames(2);
    EXPECT_EQ(s.end->starts, 1);
    s.frames(30);
    EXPECT_EQ(s.end->starts, 1);
    EXPECT_TRUE(s.backend->voices().empty());
  }
}

// The flags live on Brekka's brain and are cleared from the caught component on the root, which
// goes on running while the player object is inactive.
TEST(CaughtSequencesTest, HidingFlagsStayWhileThePlayerHidesAndClearTheFrameItIsBack) {
  using Flag = bool brekka::EnemyAIBrekka::*;
  const Flag flags[] = {&brekka::EnemyAIBrekka::playerHidingUnderBed,
                        &brekka::EnemyAIBrekka::playerHidingInCoffin,
                        &brekka::EnemyAIBrekka::playerHidingInCoffinBackyard,
                        &brekka::EnemyAIBrekka::playerHidingInCar,
                        &brekka::EnemyAIBrekka::hidingUnderBed1,
                        &brekka::EnemyAIBrekka::hidingUnderBed2,
                        &brekka::EnemyAIBrekka::hidingUnderBed3,
                        &brekka::EnemyAIBrekka::hidingInCoffin4,
                        &brekka::EnemyAIBrekka::hidingInCoffinBY,
                        &brekka::EnemyAIBrekka::hidingInCar};
  CaughtScene s;
  s.frames(1);
  s.player->setActive(false);
  // All ten are raised at once, so a flag left out of the clearing is reported by its index in the
  // table.
  for (Flag flag : flags) s.brain->*flag = true;
  s.frames(5);
  for (std::size_t i = 0; i < std::size(flags); ++i) EXPECT_TRUE(s.brain->*flags[i]) << "flag " << i;
  s.player->setActive(true);
  s.frames(1);
  for (std::size_t i = 0; i < std::size(flags); ++i) EXPECT_FALSE(s.brain->*flags[i]) << "flag " << i;
}

}  // namespace
