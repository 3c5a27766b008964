// The ground probe: her reach on the stairs and after them, and the gravel under her feet.

#include <gtest/gtest.h>

#include "audio/BrekkaFootstep.h"
#include "tests/enemy/BrainFixture.h"

using brain_fixture::House;

namespace {

bool onGravel(House& house) {
  return house.find("BrekkaAnimation")->getComponent<brekka::BrekkaFootstep>()->walkGrus;
}

TEST(GroundProbe, ReachIsFourAndAHalfOnTheStairsAndFourOnTheFloorAfter) {
  House house;
  house.place({16, 0, 5}, {0, 0, -1});
  house.brain->target = house.goal({16, 1.5f, -7});
  // Half a second of walking from z 5 toward z -7 leaves her still short of the stairs, which
  // shows that the reach changes there and not at the start.
  house.run(0.5);
  EXPECT_FALSE(house.brain->seeStairs);
  EXPECT_FLOAT_EQ(house.brain->attackDistance, 2.5f) << "the scene's reach before the first stairs";

  ASSERT_TRUE(house.runUntil([&] { return house.brain->seeStairs; }, 5.0));
  EXPECT_FLOAT_EQ(house.brain->attackDistance, 4.5f);
  EXPECT_GT(house.position().y, 0.0f);
  // The gravel flag is raised by hand while she climbs, so the last check shows that the landing
  // clears it; without this it could pass on a flag that was never set.
  house.find("BrekkaAnimation")->getComponent<brekka::BrekkaFootstep>()->walkGrus = true;

  ASSERT_TRUE(house.runUntil([&] { return !house.brain->seeStairs; }, 10.0));
  EXPECT_FLOAT_EQ(house.brain->attackDistance, 4.0f);
  EXPECT_NEAR(house.position().y, 1.5f, 0.1f) << "on the landing";
  EXPECT_FALSE(onGravel(house));
}

TEST(GroundProbe, GravelUnderHerFeetChangesHerSteps) {
  House house;
  house.place({-10, 0, 6}, {-1, 0, 1});
  house.brain->target = house.goal({-15, 0, 9});
  ASSERT_TRUE(house.runUntil([&] { return onGravel(house); }, 8.0));
  // She walks from x -10 toward -15, so an x still above -12.5 means the flag rose soon after she
  // stepped on, not deep inside.
  EXPECT_GT(house.position().x, -12.5f) << "at the edge of the gravel";
  house.brain->target = house.goal({-10, 0, 4});
  ASSERT_TRUE(house.runUntil([&] { return !onGravel(house); }, 8.0));
  glm::vec3 at = house.position();
  // Her way back raises x and lowers z, so she may leave across either edge; being past one of
  // them is enough.
  EXPECT_TRUE(at.x > -12.05f || at.z < 7.05f) << "just off the gravel";
  EXPECT_FLOAT_EQ(house.brain->attackDistance, 2.5f) << "the floor alone does not change her reach";
}

}  // namespace
