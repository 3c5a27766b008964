// Brekka's eye: range by level and cover, what blocks her line of sight, her field of view, and
// the players she never sees.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/enemy/SightFixture.h"

namespace {

using sight_fixture::kEyePoint;
using sight_fixture::kSightLayer;
using sight_fixture::SightScene;

// Runs the eye in a small real scene and reads the one flag it drives, seePlayer on her brain. A
// test sets the level, the cover flags and any obstacles, then moves the player, which also runs
// the frame in which the eye looks. The flag has three outcomes: set by a clear view in range,
// cleared by a blocker or by a player in range but outside her view, and left alone otherwise.
// Because it can be left alone, tests choose its value beforehand so that an untouched flag cannot
// pass for a fresh result.
constexpr glm::vec3 kAhead{0.0f, 0.0f, 1.0f};

// A hiding volume as the house has them: a trigger on the sight layer around the player's spot.
void hidingVolumeAt(SightScene& s, float metres) {
  s.box("HidingVolume", kEyePoint + kAhead * metres, {1.5f, 3.0f, 1.5f}, kSightLayer, true);
}

TEST(SightRange, ByLevelAndCoverComparedWithTheSquaredDistance) {
  struct Case {
    int level;
    bool crouching;
    bool hiding;
    float squaredRange;
  };
  // Crouching and hiding each shorten the range by the same amount, and both together shorten it
  // further: 700, 500, 500, 300 on level 0. Levels 2 and 3 share their values.
  const Case cases[] = {
      {0, false, false, 700}, {0, true, false, 500}, {0, false, true, 500}, {0, true, true, 300},
      {1, false, false, 200}, {1, true, false, 150}, {1, false, true, 150}, {1, true, true, 100},
      {2, false, false, 800}, {2, true, false, 600}, {2, false, true, 600}, {2, true, true, 400},
      {3, false, false, 800}, {3, true, false, 600}, {3, false, true, 600}, {3, true, true, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.crouching ? " crouching" : "")
                                    << (c.hiding ? " hiding" : ""));
    SightScene s(c.level);
    s.crouch->PlayerHukarSig = c.crouching;
    s.brain->playerHiding = c.hiding;
    // For 700 the range is about 26.46, so the player stands at 26.36 and then at 26.56. The 0.1
    // margin is smaller than the capsule's 0.4 radius, so measuring to its surface instead of its
    // centre would fail the far check.
    const float range = std::sqrt(c.squaredRange);
    if (c.hiding) {
      // One volume around each of the two spots, so that her line has to pass through a hiding
      // volume both times.
      hidingVolumeAt(s, range - 0.1f);
      hidingVolumeAt(s, range + 0.1f);
    }
    s.playerAhead(range - 0.1f);
    EXPECT_FLOAT_EQ(s.eye->seeRange, c.squaredRange);
    EXPECT_TRUE(s.brain->seePlayer) << "just inside the range";
    // Beyond the range the flag keeps its value, so without this reset the first sighting would
    // still stand at the second check.
    s.brain->seePlayer = false;
    s.playerAhead(range + 0.1f);
    EXPECT_FALSE(s.brain->seePlayer) << "just beyond the range";
  }
}

TEST(SightRange, TwentyFiveUnitsAwayIsSeenOnNormalButNotOnEasy) {
  struct Case {
    int level;
    bool crouchingInHiding;
    float metres;
    bool seen;
  };
  // Squared distances decide: 25 gives 625, under 700 but over 200; 14 gives 196, just under 200
  // but over the 100 left by crouching in hiding; 9.8 and 10.2 give 96.04 and 104.04, either side
  // of that 100.
  const Case cases[] = {
      {0, false, 25.0f, true},  {1, false, 25.0f, false}, {1, false, 14.0f, true},
      {1, true, 14.0f, false},  {1, true, 9.8f, true},    {1, true, 10.2f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.metres
                                    << (c.crouchingInHiding ? " crouching in a hiding volume" : ""));
    SightScene s(c.level);
    if (c.crouchingInHiding) {
      s.crouch->PlayerHukarSig = s.brain->playerHiding = true;
      hidingVolumeAt(s, c.metres);
    }
    s.playerAhead(c.metres);
    EXPECT_EQ(s.brain->seePlayer, c.seen);
  }
}

TEST(SightRange, IsRecomputedEveryFrameWhateverWroteItAndWhateverTheLevelIsNow) {
  SightScene s(0);
  s.playerAhead(20.0f);
  ASSERT_TRUE(s.brain->seePlayer);
  s.eye->seeRange = 200.0f;  // as a bear trap that holds the player sets it
  s.frames(1);
  EXPECT_FLOAT_EQ(s.eye->seeRange, 700.0f);
  // Changed in the running scene, with no rebuild, so a level read only at start would leave the
  // range at 700.
  s.driver.engine().preferences().setInt("DiffData", 1);
  s.frames(1);
  EXPECT_FLOAT_EQ(s.eye->seeRange, 200.0f) << "the level is read every frame";
}

TEST(SightLine, BlockersAndHerFieldOfViewInRange) {
  struct Case {
    const char* name;
    std::function<void(SightScene&)> arrange;
    // Each case starts from the opposite of the result it expects, so an eye that did nothing
    // would fail.
    bool seenBefore;
    bool seenAfter;
  };
  const Case cases[] = {
      {"a door between them", [](SightScene& s) {
         s.box("PrisonDoor", kEyePoint + kAhead * 4.0f, {2.0f, 3.0f, 0.1f});
         s.playerAhead(8.0f);
       }, true, false},
      {"a door far out of range still blocks", [](SightScene& s) {
         // Both door and player lie beyond the range of about 26.46, yet the flag is cleared: the
         // blocker counts before the distance does.
         s.box("ExitDoor", kEyePoint + kAhead * 28.0f, {2.0f, 3.0f, 0.1f});
         s.playerAhead(30.0f);
       }, true, false},
      {"a volume on the sight layer between them", [](SightScene& s) {
         // The eye's mask leaves out the sight layer, so the line goes through this box and
         // reaches the player.
         s.box("NoiseVolume", kEyePoint + kAhead * 4.0f, {2.0f, 3.0f, 0.5f}, kSightLayer, true);
         s.playerAhead(8.0f);
       }, false, true},
      {"the player directly behind her", [](SightScene& s) { s.playerAt(kEyePoint - kAhead * 5.0f); },
       true, false},
      {"the player beside her, outside her field of view", [](SightScene& s) {
         // About 76° to the side, while a 60° vertical view at 16:9 reaches only about 46° each
         // way. The squared distance is 68, so range is not the cause.
         s.playerAt(kEyePoint + glm::vec3(8.0f, 0.0f, 2.0f));
       }, true, false},
      {"the player above the top of her view", [](SightScene& s) {
         // About 56° up, against the 30° that half of a 60° view allows.
         s.playerAt(kEyePoint + glm::vec3(0.0f, 6.0f, 4.0f));
       }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SightScene s(0);
    // Must come before arrange, which moves the player and so runs the deciding frame.
    s.brain->seePlayer = c.seenBefore;
    c.arrange(s);
    EXPECT_EQ(s.brain->seePlayer, c.seenAfter);
  }
}

// Beyond range, or with nothing hit at all, the flag keeps whatever it was: a sighting lasts.
TEST(SightLine, OutOfRangeOrNothingHitKeepsTheFlag) {
  struct Case {
    const char* name;
    std::function<void(SightScene&)> arrange;
  };
  const Case cases[] = {
      {"beyond range with a clear line", [](SightScene& s) { s.playerAhead(27.0f); }},
      {"beyond range and behind her", [](SightScene& s) { s.playerAt(kEyePoint - kAhead * 27.0f); }},
      {"the line hits nothing", [](SightScene& s) {
         // Without its capsule the player cannot be hit, and nothing else stands on the line,
         // although 5 units is well within range.
         s.player->getComponent<engine::CapsuleCollider>()->setEnabled(false);
         s.playerAhead(5.0f);
       }},
  };
  for (const Case& c : cases) {
    // Both starting values are tried, which shows that the flag is neither set nor cleared.
    for (bool seen : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (seen ? ", seen before" : ", unseen before"));
      SightScene s(0);
      s.brain->seePlayer = seen;
      c.arrange(s);
      s.frames(5);
      EXPECT_EQ(s.brain->seePlayer, seen);
    }
  }
}

TEST(SightLine, APrisonerOrAPlayerInACrawlHoleIsNeverSeen) {
  using Brain = brekka::EnemyAIBrekka;
  // Pointers to members let one body test both flags, each in a fresh scene.
  for (bool Brain::*flag : {&Brain::playerInPrison, &Brain::playerInHole}) {
    SightScene s(0);
    s.brain->*flag = true;
    s.playerAhead(3.0f);
    s.frames(10);
    EXPECT_FALSE(s.brain->seePlayer) << "in full view at 3 units";
    s.brain->*flag = false;
    s.frames(1);
    EXPECT_TRUE(s.brain->seePlayer) << "seen once the flag is cleared";
  }
}

TEST(SightStart, InvertsTheMaskAndSetsTheStartingRangeByLevel) {
  struct Case {
    int level;
    float startRange;
  };
  for (const Case& c : {Case{0, 200.0f}, Case{1, 200.0f}, Case{2, 250.0f}, Case{3, 200.0f}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    SightScene s(c.level);
    // A value no level uses, so finding it afterwards would mean that start had not set the range.
    s.eye->seeRange = 123.0f;
    s.eye->target = nullptr;  // the eye then stops after start, leaving what start set
    s.brain->seePlayer = true;
    s.frames(3);
    // 1024 is the bit of layer 10, so the inverted mask covers every layer but that one.
    EXPECT_EQ(s.eye->layerMask, ~1024);
    EXPECT_EQ(s.eye->cam, s.eyeObject->getComponent<engine::Camera>());
    EXPECT_FLOAT_EQ(s.eye->seeRange, c.startRange);
    EXPECT_TRUE(s.brain->seePlayer);
  }
}

}  // namespace

// A player switched off in her view (hiding, behind a bed frame that now blocks the line) stays
// seen until her brain has had a physics step to act on it: the hide button's place in the frame
// must not decide whether she saw the player hide.
TEST(SightLine, APlayerSwitchedOffStaysSeenUntilHerBrainHasHadAStep) {
  SightScene s(0);
  s.playerAhead(8.0f);
  ASSERT_TRUE(s.brain->seePlayer);
  s.player->setActive(false);
  // Stands 1 unit in front of where the player was, across her line.
  s.box("BedFrame", kEyePoint + kAhead * 7.0f, {2.0f, 3.0f, 0.1f});
  // A quarter of the 0.02 s step.
  s.driver.engine().frame(0.005f);  // a frame without a physics step
  EXPECT_TRUE(s.brain->seePlayer);
  s.frames(1);
  EXPECT_FALSE(s.brain->seePlayer) << "gone behind the frame, once her brain has stepped";
  s.player->setActive(true);
  s.scene().find("BedFrame")->setActive(false);
  s.frames(2);
  EXPECT_TRUE(s.brain->seePlayer) << "back in view";
}
