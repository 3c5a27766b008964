// Her mode as her own physics step decides it and journals it ("brekka mode ..."): the most
// pressing of her states wins; a patrol, a noise and its trap in the order she lives them; off
// while her brain is switched off, but not while her object is only put somewhere else.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "tests/enemy/BrainFixture.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/JournalTexts.h"

using brain_fixture::House;
using brekka::EnemyAIBrekka;
using testing_support::journalTexts;

namespace {

using Lines = std::vector<std::string>;

Lines modeLines(House& house) { return journalTexts(house.driver.engine(), "brekka mode "); }

struct ModeCase {
  const char* mode;
  EnemyAIBrekka::Mode value;
  void (*set)(House&);
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.mode; }

class MostPressing : public testing::TestWithParam<ModeCase> {};

// Each case holds several of her states at once; one step later her mode is the most pressing.
TEST_P(MostPressing, StateIsHerMode) {
  const ModeCase& c = GetParam();
  House house;
  modeLines(house);
  c.set(house);
  house.driver.step();
  EXPECT_EQ(house.brain->mode(), c.value);
  EXPECT_EQ(house.brain->modeName(), c.mode);
  EXPECT_EQ(modeLines(house), Lines{std::string("brekka mode ") + c.mode});
}

INSTANTIATE_TEST_SUITE_P(
    States, MostPressing,
    testing::Values(
        ModeCase{"down arrow", EnemyAIBrekka::Mode::DownArrow,
                 [](House& h) { h.brain->hitByArrow = h.brain->hitByGun = h.brain->playerGetCaught = true; }},
        ModeCase{"down shotgun", EnemyAIBrekka::Mode::DownShotgun,
                 [](House& h) { h.brain->hitByGun = h.brain->bastuKilled = h.brain->attackingPlayer = true; }},
        ModeCase{"down sauna", EnemyAIBrekka::Mode::DownSauna,
                 [](House& h) {
                   h.brain->bastuKilled = h.brain->playerGetCaught = h.brain->attackingPlayer = true;
                 }},
        ModeCase{"catch", EnemyAIBrekka::Mode::Catch,
                 [](House& h) {
                   h.brain->attackingPlayer = h.brain->playerGetCaught = h.brain->brekkaLookUnderBed = true;
                 }},
        ModeCase{"stopped", EnemyAIBrekka::Mode::Stopped,
                 [](House& h) { h.brain->playerGetCaught = h.brain->playerFallDeath = h.brain->brekkaIsFollow = true; }},
        ModeCase{"look-under-bed", EnemyAIBrekka::Mode::LookUnderBed,
                 [](House& h) { h.brain->brekkaLookUnderBed = h.brain->brekkaIsFollow = true; }},
        ModeCase{"chase", EnemyAIBrekka::Mode::Chase,
                 [](House& h) {
                   h.brain->seePlayer = true;
                   h.noiseAt({-16, 0, -8});
                 }},
        ModeCase{"investigate", EnemyAIBrekka::Mode::Investigate, [](House& h) { h.noiseAt({-16, 0, -8}); }}),
    [](const auto& info) {
      std::string name = info.param.mode;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(BrainMode, APatrolIsJournaledPointByPoint) {
  House house;
  house.place({11, 0, 3}, {-1, 0, 0});
  house.patrolTo(5);  // Nav3, 19 m away
  house.driver.step();
  EXPECT_EQ(modeLines(house).back(), "brekka mode patrol Nav3");
  ASSERT_TRUE(house.runUntil([&] { return house.brain->waypointStop; }, 20.0));
  const double arrived = house.now();
  EXPECT_EQ(modeLines(house), Lines{"brekka mode wait Nav3"});
  ASSERT_TRUE(house.runUntil([&] { return !house.brain->waypointStop; }, 11.0));
  EXPECT_NEAR(house.now() - arrived, 10.0, 0.05) << "she waits 10 s";
  const std::string next = house.brain->target->object().name();
  EXPECT_EQ(modeLines(house), Lines{"brekka mode patrol " + next});
}

// After the search she walks to a new patrol point, not waiting at the marker; the trap comes
// 10 s after the search, and she walks on after it.
TEST(BrainMode, ANoiseIsInvestigatedSearchedAndFollowedByATrap) {
  House house;
  house.place({-6, 0, 6}, {0, 0, 1});
  modeLines(house);
  house.noiseAt({-4, 0, 7});
  ASSERT_TRUE(house.runUntil([&] { return house.brain->startTimerSearch; }, 2.0));
  EXPECT_EQ(modeLines(house), (Lines{"brekka mode investigate", "brekka mode search"}));
  ASSERT_TRUE(house.runUntil([&] { return !house.brain->startTimerSearch; }, 9.0));
  EXPECT_EQ(modeLines(house), Lines{"brekka mode patrol " + house.brain->target->object().name()});
  // The trap's own sequence sets its flag after the frame's physics step: the next step decides.
  ASSERT_TRUE(house.runUntil([&] { return house.brain->droppingBeartrap; }, 11.0));
  house.driver.step();
  EXPECT_EQ(modeLines(house).back(), "brekka mode trap");
  ASSERT_TRUE(house.runUntil([&] { return !house.brain->droppingBeartrap; }, 2.1));
  house.driver.step();
  EXPECT_EQ(modeLines(house), Lines{"brekka mode patrol " + house.brain->target->object().name()});
}

TEST(BrainMode, SwitchedOffSheIsOffAndPutElsewhereSheIsNot) {
  House house;
  modeLines(house);
  house.brain->setEnabled(false);
  EXPECT_EQ(modeLines(house), Lines{"brekka mode off"});
  EXPECT_EQ(house.brain->mode(), EnemyAIBrekka::Mode::Off);
  house.run(1.0);
  EXPECT_TRUE(modeLines(house).empty()) << "a switched-off brain takes no decisions";

  house.brain->setEnabled(true);
  house.driver.step();
  Lines lines = modeLines(house);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("brekka mode patrol Nav")) << lines[0];

  // As the end of day moves her: her object is switched off and on again.
  engine::SceneObject& her = house.brain->object();
  her.setActive(false);
  her.setActive(true);
  house.driver.step();
  EXPECT_TRUE(modeLines(house).empty());
}

// A scene load awakes her brain switched off, as the game scene has it until the wake-up.
TEST(BrainMode, ABrainThatAwakesSwitchedOffJournalsOff) {
  testing_support::FrameDriver driver;
  engine::SceneObject& her = driver.scene().create("BrekkaParent");
  her.setActive(false);
  auto& brain = her.addComponent<EnemyAIBrekka>();
  brain.setEnabled(false);
  EXPECT_TRUE(journalTexts(driver.engine()).empty());
  her.setActive(true);
  EXPECT_EQ(journalTexts(driver.engine()), Lines{"brekka mode off"});
  driver.frames(3);
  EXPECT_TRUE(journalTexts(driver.engine()).empty());
}

}  // namespace
