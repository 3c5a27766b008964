// Her proximity volume and the turn toward a close player.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/enemy/BrainFixture.h"

using brain_fixture::House;

namespace {

// Heading about the vertical, in radians, taken from the level part of her forward vector: (0, 0,
// 1) gives 0 and (1, 0, 0) gives half pi, so a turn from +z toward +x counts up.
float yawOf(House& house) {
  glm::vec3 f = house.brain->transform().forward();
  return std::atan2(f.x, f.z);
}

TEST(Proximity, ThePlayerInsideIsNearAndBecomesHerTarget) {
  House house;
  house.place({5, 0, 0}, {0, 0, 1});
  house.at("Player")->setPosition({7, 1, 0});
  house.run(0.1);
  EXPECT_TRUE(house.brain->playerNearBrekka);
  EXPECT_TRUE(house.brain->BrekkaGonnaSmack);
  EXPECT_EQ(house.brain->target, house.brain->player);

  house.at("Player")->setPosition({15, 1, 0});
  house.run(0.1);
  EXPECT_FALSE(house.brain->BrekkaGonnaSmack) << "left the volume";
}

TEST(Proximity, AHidingPlayerGoesUnnoticed) {
  House house;
  house.brain->playerHiding = true;
  house.place({5, 0, 0}, {0, 0, 1});
  house.at("Player")->setPosition({7, 1, 0});
  house.run(0.1);
  EXPECT_FALSE(house.brain->playerNearBrekka);
  EXPECT_FALSE(house.brain->BrekkaGonnaSmack);
}

// Standing, she turns toward a near player by the turn rate (3 rad/s), and stays upright.
TEST(Proximity, SheTurnsTowardANearPlayerAtHerTurnRate) {
  House house;
  house.place({5, 0, 0}, {0, 0, 1});
  // Her agent is stopped so that walking along a path can't add to the turn measured below.
  house.agent().stop();
  house.at("Player")->setPosition({7, 1, 0});
  ASSERT_TRUE(house.runUntil([&] { return house.brain->playerNearBrekka; }, 0.2));
  float before = yawOf(house);
  house.driver.step();
  // One 0.02 s step at 3 rad/s turns her 0.06 rad; a second step between the two readings would
  // double it.
  EXPECT_NEAR(yawOf(house) - before, 3.0f * 0.02f, 1e-4f);
  // The player is a quarter turn away, about 1.57 rad, which takes roughly 0.52 s at this rate, so
  // one second is enough to finish. He also stands one unit higher, so the check on forward().y
  // would show a tilt.
  house.run(1.0);
  EXPECT_NEAR(yawOf(house), glm::half_pi<float>(), 1e-3f) << "facing the camera";
  EXPECT_NEAR(house.brain->transform().forward().y, 0.0f, 1e-6f);
}

}  // namespace
