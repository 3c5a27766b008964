// The crossbow's shot: a press of the fire button waits while the aim meets nothing, and fires
// the loaded arrow once it does: one flying arrow at 30 m/s toward the point aimed at, nose first,
// the crossbow unloaded, its button hidden, its sound. A press without an arrow is dropped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/items/CrossbowFixture.h"
#include "tests/support/GlmExpect.h"

namespace {

using crossbow_fixture::CrossbowRoom;
using testing_support::near;

bool unloadedCrossbowShows(CrossbowRoom& room) {
  return room.shown("ArmborstOladdad") && !room.shown("Armborstladdad") && !room.shown("arrowArmborst");
}

TEST(ShootArrow, APressWaitsForTheAimToMeetSomethingThenFiresOnce) {
  CrossbowRoom room;
  room.scene().destroy(room.her());  // the aim line runs off the floor into nothing
  room.load();
  ASSERT_TRUE(room.shown("arrowButton"));
  room.journal();
  room.pressFire();
  room.steps(20);
  EXPECT_TRUE(room.crossbow->shooting) << "the press waits";
  EXPECT_TRUE(room.copies("FlyingArrow").empty());
  EXPECT_TRUE(room.items->armborstArrowOK);

  const glm::vec3 wallPoint = pickup_fixture::kEye + glm::vec3(0, 0, 12);
  room.box("Wall", "Untagged", wallPoint + glm::vec3(0, 0, 0.15f), {6, 6, 0.3f});
  room.steps(1);
  ASSERT_EQ(room.copies("FlyingArrow").size(), 1u);
  EXPECT_FALSE(room.crossbow->shooting);
  EXPECT_FALSE(room.items->armborstArrowOK);
  EXPECT_FALSE(room.items->haveArrow);
  EXPECT_TRUE(unloadedCrossbowShows(room));
  EXPECT_FALSE(room.shown("arrowButton"));
  EXPECT_EQ(room.backend->startedCount("crossbowShoot"), 1u);
  EXPECT_EQ(room.journal(), std::vector<std::string>{"crossbow fired"});

  engine::SceneObject& arrow = *room.copies("FlyingArrow").front();
  const glm::vec3 toWall = glm::normalize(wallPoint - crossbow_fixture::kSpawn);
  const glm::vec3 velocity = arrow.getComponent<engine::RigidBody>()->velocity();
  EXPECT_NEAR(glm::length(velocity), brekka::ShootArrow::kArrowSpeed, 1e-3f);
  EXPECT_TRUE(near(glm::normalize(velocity), toWall, 1e-4f)) << "toward the point aimed at, from the crossbow";
  EXPECT_TRUE(near(arrow.transform().forward(), toWall, 1e-4f)) << "nose first";

  room.steps(30);
  EXPECT_EQ(room.copies("FlyingArrow").size(), 1u) << "one press, one arrow";
}

// Pressed against a wall nearer than the crossbow's tip, the arrow leaves from the eye along the
// view, into the wall, not back toward the player.
TEST(ShootArrow, AgainstAWallTheArrowLeavesFromTheEye) {
  CrossbowRoom room;
  room.scene().destroy(room.her());
  room.load();
  room.box("Wall", "Untagged", pickup_fixture::kEye + glm::vec3(0, 0, 0.45f), {6, 6, 0.1f});
  room.pressFire();
  ASSERT_EQ(room.copies("FlyingArrow").size(), 1u);
  engine::SceneObject& arrow = *room.copies("FlyingArrow").front();
  EXPECT_GT(arrow.getComponent<engine::RigidBody>()->velocity().z, 29.0f);
  room.steps(10);
  EXPECT_GT(arrow.transform().position().z, 0.35f) << "in the wall";
  EXPECT_LT(arrow.transform().position().z, 0.5f) << "not through it";
}

// Put down with the press still waiting, the crossbow goes down with its arrow (a copy of its
// own): the press must not make a second arrow from nothing.
TEST(ShootArrow, APressWithoutAnArrowInTheCrossbowIsDropped) {
  CrossbowRoom room;
  room.scene().destroy(room.her());
  room.load();
  room.pressFire();
  room.drop();
  room.box("Wall", "Untagged", pickup_fixture::kEye + glm::vec3(0, 0, 8), {6, 6, 0.3f});
  room.steps(2);
  EXPECT_TRUE(room.copies("FlyingArrow").empty());
  EXPECT_FALSE(room.crossbow->shooting) << "the press is used up";
  EXPECT_EQ(room.copies("newArrow").size(), 1u);

  room.take("armborst");
  room.take("arrow");
  room.steps(5);
  EXPECT_TRUE(room.copies("FlyingArrow").empty()) << "loading again fires nothing by itself";
  EXPECT_EQ(room.backend->startedCount("crossbowShoot"), 0u);
}

// A touch that only ends on the button (it began elsewhere) or one on the hidden button fires nothing.
TEST(ShootArrow, OnlyATouchBeginningOnTheShownButtonPressesIt) {
  CrossbowRoom room;
  room.take("armborst");
  room.input.fingerDown(3, crossbow_fixture::kFireButton);
  room.steps(2);
  EXPECT_FALSE(room.crossbow->shooting) << "hidden while unloaded";
  room.input.fingerUp(3, crossbow_fixture::kFireButton);
  room.steps(1);
  room.take("arrow");
  room.input.fingerDown(4, {100.0f, 100.0f});
  room.steps(1);
  room.input.fingerMove(4, crossbow_fixture::kFireButton);
  room.steps(1);
  room.input.fingerUp(4, crossbow_fixture::kFireButton);
  room.steps(1);
  EXPECT_FALSE(room.crossbow->shooting);
  EXPECT_TRUE(room.items->armborstArrowOK);
}

}  // namespace
