// Start, patrol, noises, search and the watchdog.

#include <gtest/gtest.h>

#include <cmath>

#include "enemy/destroyTempNav.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavigationWorld.h"
#include "tests/enemy/BrainFixture.h"

using brain_fixture::House;

namespace {

struct PaceCase {
  int diffData;
  float agentSpeed;
  float clipSpeed;
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << "DiffData " << c.diffData; }

class ChasePace : public testing::TestWithParam<PaceCase> {};

// The scene gives 4.3 / 2.0; values without a level leave them.
TEST_P(ChasePace, ComesFromTheDifficulty) {
  const PaceCase& c = GetParam();
  House house({{"DiffData", c.diffData}});
  EXPECT_FLOAT_EQ(house.brain->brekkasVarSpeed, c.agentSpeed);
  EXPECT_FLOAT_EQ(house.brain->brekkasAnimSpeed, c.clipSpeed);
}

INSTANTIATE_TEST_SUITE_P(Levels, ChasePace,
                         testing::Values(PaceCase{0, 4.3f, 2.0f}, PaceCase{1, 3.0f, 1.5f},
                                         PaceCase{2, 5.0f, 2.7f}, PaceCase{3, 7.0f, 3.3f},
                                         PaceCase{4, 4.3f, 2.0f}, PaceCase{5, 7.0f, 3.3f}));

TEST(ChasePaceOutsideTheLevels, KeepsTheSceneValues) {
  for (int level : {-1, 6}) {
    House house({{"DiffData", level}});
    EXPECT_FLOAT_EQ(house.brain->brekkasVarSpeed, 4.3f) << level;
    EXPECT_FLOAT_EQ(house.brain->brekkasAnimSpeed, 2.0f) << level;
  }
}

TEST(Start, FindsHerReferencesAndAPatrolPoint) {
  House house;
  brekka::EnemyAIBrekka& brain = *house.brain;
  ASSERT_TRUE(house.driver.engine().system<engine::NavigationWorld>()->lastBake().ok);
  EXPECT_EQ(brain.navComponent, house.find("BrekkaParent")->getComponent<engine::NavAgent>());
  EXPECT_EQ(brain.player, house.at("Player"));
  EXPECT_EQ(brain.playerPos, house.at("Main Camera"));
  EXPECT_EQ(brain.nav1, house.at("Nav1"));
  EXPECT_EQ(brain.nav16, house.at("Nav16"));
  EXPECT_GE(brain.number, 1.0f);
  EXPECT_LE(brain.number, 32.0f);
  int index = static_cast<int>(std::ceil(brain.number / 2.0f));
  EXPECT_EQ(brain.target, house.at("Nav" + std::to_string(index)));
  EXPECT_FLOAT_EQ(house.agent().speed, 1.2f);
  EXPECT_TRUE(brain.waypointStart);
}

// Every pick of 1..32 lands on one of the sixteen points, two picks each.
TEST(NewNav, MapsEveryPickToItsPatrolPoint) {
  House house;
  for (int pick = 1; pick <= 32; ++pick) {
    house.patrolTo(pick);
    EXPECT_EQ(house.brain->target, house.at("Nav" + std::to_string((pick + 1) / 2))) << pick;
  }
}

TEST(Patrol, WalksToThePointWaitsTenSecondsAndPicksAgain) {
  House house;
  house.patrolTo(7);  // Nav4, 7 units away
  ASSERT_TRUE(house.runUntil([&] { return house.agent().velocity() != glm::vec3(0.0f); }, 1.0));
  house.driver.step();  // the next physics step sees her moving
  EXPECT_FLOAT_EQ(house.agent().speed, 1.2f);
  EXPECT_TRUE(house.clips().isPlaying("Walk"));
  EXPECT_FLOAT_EQ(house.clips().speed("Walk"), 0.9f);

  ASSERT_TRUE(house.runUntil([&] { return house.brain->waypointStop; }, 10.0));
  float left = glm::distance(house.position(), house.at("Nav4")->position());
  EXPECT_LT(left, 5.0f);
  EXPECT_GT(left, 4.9f) << "she arrives on reaching 5 units";
  EXPECT_FALSE(house.brain->waypointStart);

  double arrived = house.now();
  ASSERT_TRUE(house.runUntil([&] { return !house.brain->waypointStop; }, 11.0));
  EXPECT_NEAR(house.now() - arrived, 10.0, 0.05);
  EXPECT_TRUE(house.brain->waypointStart);
  EXPECT_LT(house.brain->safeTimer, 0.05f) << "a new pick went through newNav";
  EXPECT_EQ(house.brain->target,
            house.at("Nav" + std::to_string((static_cast<int>(house.brain->number) + 1) / 2)));
}

TEST(Patrol, APointCloserThanFiveUnitsIsReachedAtOnce) {
  House house;
  house.place(house.at("Nav6")->position() + glm::vec3(3, 0, 0), {0, 0, 1});
  house.patrolTo(11);  // Nav6
  house.run(0.1);
  EXPECT_TRUE(house.brain->waypointStop);
  house.run(9.8);
  EXPECT_TRUE(house.brain->waypointStop);
  EXPECT_GT(house.brain->safeTimer, 9.8f);
  house.run(0.2);
  EXPECT_FALSE(house.brain->waypointStop) << "10 s later she picks again";
  EXPECT_LT(house.brain->safeTimer, 0.2f) << "through newNav";
}

TEST(Noise, SendsHerToTheMarkerAtChasePaceAndSheSearches) {
  House house;
  house.patrolTo(31);  // Nav16, far off
  house.run(0.5);
  house.noiseAt({-3, 0, 8});
  house.run(0.5);
  EXPECT_EQ(house.brain->target->object().name(), "TempNavObjects(Clone)");
  EXPECT_FLOAT_EQ(house.agent().speed, 4.3f);
  EXPECT_FLOAT_EQ(house.clips().speed("Walk"), 2.0f);

  ASSERT_TRUE(house.runUntil([&] { return house.brain->startTimerSearch; }, 10.0));
  EXPECT_TRUE(house.brain->BrekkaSearching);
  EXPECT_LT(glm::distance(house.position(), glm::vec3(-3, 0, 8)), 5.0f);
  double arrived = house.now();
  // The noise keeps her pace, so she walks on up to the marker and looks around there.
  ASSERT_TRUE(house.runUntil([&] { return house.agent().velocity() == glm::vec3(0.0f); }, 3.0));
  house.driver.step();
  EXPECT_LT(glm::distance(house.position(), glm::vec3(-3, 0, 8)), 0.6f);
  EXPECT_TRUE(house.clips().isPlaying("Look"));
  EXPECT_TRUE(house.brain->brekkaHearObject);

  ASSERT_TRUE(house.runUntil([&] { return !house.brain->startTimerSearch; }, 9.0));
  EXPECT_NEAR(house.now() - arrived, 8.0, 0.05);
  EXPECT_FALSE(house.brain->brekkaHearObject);
  EXPECT_FALSE(house.brain->BrekkaSearching);
  EXPECT_FLOAT_EQ(house.agent().speed, 1.2f);
  EXPECT_EQ(house.find("TempNavObjects(Clone)"), nullptr) << "the new patrol point clears the markers";
  EXPECT_TRUE(house.find("BrekkaVoice")->getComponent<engine::AudioSource>()->isPlaying()) << "she laughs";
}

TEST(Noise, WithoutAMarkerSheWalksToTheFirstPatrolPoint) {
  House house;
  house.patrolTo(31);
  house.run(0.1);
  house.brain->brekkaHearObject = true;
  house.run(0.1);
  EXPECT_EQ(house.brain->target, house.at("Nav1"));
  EXPECT_FLOAT_EQ(house.agent().speed, 4.3f);
}

// A marker that removes itself while she walks to it: her target reads as unset from then on,
// and she goes on to her first patrol point.
TEST(Noise, AMarkerThatRemovesItselfLeavesNoTargetBehind) {
  House house;
  house.place({-10, 0, 0}, {0, 0, 1});
  house.noiseAt({-10, 9, 0}).addComponent<brekka::destroyTempNav>();
  house.run(0.5);
  ASSERT_EQ(house.brain->target->object().name(), "TempNavObjects(Clone)");
  ASSERT_TRUE(house.runUntil([&] { return house.find("TempNavObjects(Clone)") == nullptr; }, 6.0));
  house.run(0.5);
  EXPECT_EQ(house.brain->target, house.at("Nav1")) << "the brain takes no freed marker as her target";
  EXPECT_TRUE(house.brain->brekkaHearObject);
}

// 15 s after she reached the marker the furniture is put back; a bear trap follows 10 s after
// the search ended, placed while she stands for it.
TEST(Noise, CleaningAndTheBearTrapFollowTheSearch) {
  House house;
  house.place({-6, 0, 6}, {0, 0, 1});
  house.noiseAt({-4, 0, 7});
  ASSERT_TRUE(house.runUntil([&] { return house.brain->startTimerSearch; }, 2.0));
  double arrived = house.now();
  ASSERT_TRUE(house.runUntil([&] { return !house.brain->startTimerSearch; }, 9.0));
  double ended = house.now();

  ASSERT_TRUE(house.runUntil([&] { return house.brain->droppingBeartrap; }, 11.0));
  EXPECT_NEAR(house.now() - ended, 10.0, 0.05);
  EXPECT_FLOAT_EQ(house.agent().speed, 0.0f);
  EXPECT_EQ(house.find("BearTrap(Clone)"), nullptr);
  house.run(1.02);
  EXPECT_NE(house.find("BearTrap(Clone)"), nullptr);
  EXPECT_EQ(house.find("BearTrapOrganic(Clone)"), nullptr);
  ASSERT_TRUE(house.runUntil([&] { return !house.brain->droppingBeartrap; }, 1.1));
  EXPECT_NEAR(house.now() - ended, 12.0, 0.05);
  EXPECT_FLOAT_EQ(house.agent().speed, 1.2f);

  // One cleaning from the arrival, one from the new patrol point at the end of the search.
  house.run(std::max(0.0, arrived + 15.1 - house.now()));
  EXPECT_EQ(house.count(house.calls, "cleanUp"), 1);
  house.run(ended + 15.1 - house.now());
  EXPECT_EQ(house.count(house.calls, "cleanUp"), 2);
}

TEST(Noise, TheNightmareTrapWheneverNightmareIsOn) {
  House house({{"NightMareOnOff", 2}});
  house.place({-6, 0, 6}, {0, 0, 1});
  house.noiseAt({-4, 0, 7});
  house.run(22.0);
  EXPECT_NE(house.find("BearTrapOrganic(Clone)"), nullptr);
  EXPECT_EQ(house.find("BearTrap(Clone)"), nullptr);
}

// A marker she cannot come within 5 units of: the watchdog gives up on it after 80 s, unless
// her target is the player.
TEST(Watchdog, DropsAnUnreachableNoiseAfterEightySeconds) {
  House house;
  house.place({-10, 0, 0}, {0, 0, 1});
  house.noiseAt({-10, 9, 0});
  house.run(79.0);
  EXPECT_TRUE(house.brain->brekkaHearObject);
  ASSERT_TRUE(house.runUntil([&] { return !house.brain->brekkaHearObject; }, 1.5));
  EXPECT_NEAR(house.now(), 80.0, 0.1);
  EXPECT_NE(house.brain->target->object().name(), "TempNavObjects(Clone)");
  EXPECT_FLOAT_EQ(house.agent().speed, 1.2f);
}

// The player stands in her proximity volume, which keeps her target on the player.
TEST(Watchdog, LeavesATargetThatIsThePlayer) {
  House house;
  house.place({-10, 0, 0}, {0, 0, 1});
  house.at("Player")->setPosition({-10, 1, 2});
  house.brain->brekkaHearObject = house.brain->resetSafeTimer = true;
  house.brain->safeTimer = 79.0f;
  house.run(1.5);
  EXPECT_LT(house.brain->safeTimer, 1.0f) << "the watchdog fired";
  EXPECT_TRUE(house.brain->brekkaHearObject);
  EXPECT_EQ(house.brain->target, house.brain->player);
}

}  // namespace
