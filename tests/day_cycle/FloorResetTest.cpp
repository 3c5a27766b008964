// The two floor volumes of the house, through the real physics: falling through the floor puts the
// player back at the reset point, and the bats' volume lets them out once.

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/day_cycle/SpineFixture.h"
#include "tests/support/GlmExpect.h"

namespace {

using spine_fixture::SpineGame;
using testing_support::near;

TEST(FloorReset, APlayerWhoFallsThroughTheFloorIsPutBackKeepingTheirHeading) {
  SpineGame game;
  ASSERT_TRUE(game.runDayOne());
  engine::SceneObject& player = *game.find("Player");
  glm::quat heading = engine::fromEuler({0, 70, 0});
  player.transform().setPositionAndRotation({3, -20, 3}, heading);
  game.driver.frames(2);
  glm::vec3 at = player.transform().position();
  EXPECT_TRUE(near(glm::vec3(at.x, 0, at.z), {-4, 0, 4})) << "back at \"PlayerResetPos\"";
  EXPECT_GT(at.y, -0.5f);
  EXPECT_LT(engine::angleBetween(player.transform().rotation(), heading), 0.01f);
  EXPECT_NE(game.find("BatsTrigger"), nullptr);
  EXPECT_EQ(game.find("Bats"), nullptr);
}

TEST(FloorReset, TheBatsComeOutTheFirstTimeThePlayerStepsIntoTheirVolume) {
  SpineGame game;
  ASSERT_TRUE(game.runDayOne());
  engine::SceneObject& player = *game.find("Player");
  player.transform().setPosition({-8, 0.1f, 8});
  game.driver.frames(2);
  EXPECT_NE(game.find("Bats"), nullptr);
  EXPECT_EQ(game.find("BatsTrigger"), nullptr);
  EXPECT_TRUE(near(player.transform().position(), {-8, 0.1f, 8}, 0.2f)) << "no floor reset here";
  game.find("Bats")->setActive(false);
  player.transform().setPosition({0, 0.1f, 0});
  game.driver.frames(2);
  player.transform().setPosition({-8, 0.1f, 8});
  game.driver.frames(2);
  EXPECT_EQ(game.find("Bats"), nullptr) << "the volume is gone: once only";
}

}  // namespace
