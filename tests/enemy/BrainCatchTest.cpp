// The catch by reach, and the stop while the player is caught or dead.

#include <gtest/gtest.h>

#include <functional>

#include "tests/enemy/BrainFixture.h"

using brain_fixture::House;

namespace {

struct ReachCase {
  const char* name;
  float playerX;  // she stands at x 5 looking north; the camera is 1.6 up
  std::function<void(brekka::EnemyAIBrekka&)> hide;
  bool caught;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class CatchByReach : public testing::TestWithParam<ReachCase> {};

// In view and within reach (eyes to camera) the catch starts once, however long she sees.
TEST_P(CatchByReach, StartsOnceWithinReach) {
  const ReachCase& c = GetParam();
  House house;
  house.place({5, 0, 0}, {0, 0, 1});
  house.agent().stop();  // standing, so only the catch turns her
  house.at("Player")->setPosition({c.playerX, 1, 0});
  if (c.hide) c.hide(*house.brain);
  house.brain->seePlayer = true;
  house.runUntil([&] { return house.brain->playerGetCaught; }, 0.2);
  if (c.caught) {
    EXPECT_GT(glm::dot(house.brain->transform().forward(), glm::vec3(1, 0, 0)), 0.999f)
        << "she looks at the camera";
    EXPECT_FLOAT_EQ(house.brain->transform().forward().y, 0.0f) << "upright";
  }
  house.run(1.0);
  EXPECT_EQ(house.brain->playerGetCaught, c.caught);
  EXPECT_EQ(house.brain->attackingPlayer, c.caught);
  EXPECT_EQ(house.count(house.calls, "Playercaught"), c.caught ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CatchByReach,
    testing::Values(
        ReachCase{"InReach", 7.0f, nullptr, true},
        ReachCase{"InAHole", 7.0f, [](brekka::EnemyAIBrekka& b) { b.playerInHole = true; }, false},
        ReachCase{"InTheHouseCoffin", 7.0f,
                  [](brekka::EnemyAIBrekka& b) { b.playerHidingInCoffin = b.hidingInCoffin4 = true; }, false},
        ReachCase{
            "InTheBackyardCoffin", 7.0f,
            [](brekka::EnemyAIBrekka& b) { b.playerHidingInCoffinBackyard = b.hidingInCoffinBY = true; },
            false},
        ReachCase{"InTheCar", 7.0f,
                  [](brekka::EnemyAIBrekka& b) { b.playerHidingInCar = b.hidingInCar = true; }, false}));

// Farther than her reach she chases the player, and catches once the reach is met.
TEST(CatchByReach, APlayerOutOfReachIsChasedFirst) {
  House house;
  house.place({5, 0, 0}, {0, 0, 1});
  house.at("Player")->setPosition({12, 1, 0});
  house.brain->seePlayer = true;
  house.run(0.3);
  EXPECT_TRUE(house.brain->brekkaIsFollow);
  EXPECT_FALSE(house.brain->playerGetCaught);
  ASSERT_TRUE(house.runUntil([&] { return house.brain->playerGetCaught; }, 3.0));
  EXPECT_LT(house.brain->distance, 2.5f);
  EXPECT_GT(house.brain->distance, 2.4f) << "at the first step within reach";
  EXPECT_EQ(house.count(house.calls, "Playercaught"), 1);
}

TEST(CatchByReach, NeedsSight) {
  House house;
  house.place({5, 0, 0}, {0, 0, 1});
  house.at("Player")->setPosition({6.5f, 1, 0});
  house.run(1.0);
  EXPECT_FALSE(house.brain->playerGetCaught);
  EXPECT_TRUE(house.brain->playerNearBrekka) << "her proximity volume noticed the player";
}

// A caught player stops steps 4 to 16; a fall death also stops her on the spot.
TEST(Caught, TheBrainStandsStillWhileThePlayerIsCaught) {
  for (bool fell : {false, true}) {
    House house;
    house.patrolTo(31);
    house.run(1.0);
    house.brain->playerGetCaught = true;
    house.brain->playerFallDeath = fell;
    house.brain->seePlayer = true;
    house.run(1.0);
    EXPECT_FALSE(house.brain->huntPlayer) << fell;
    EXPECT_EQ(house.agent().speed, fell ? 0.0f : 1.2f) << fell;
    EXPECT_EQ(house.clips().isPlaying("idle"), fell) << fell;
  }
}

}  // namespace
