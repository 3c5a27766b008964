/*
 * These tests check how transforms turn local poses into world poses and back, through parents,
 * reparenting and lookAt. Poses are compared with near, since the rotations leave rounding errors.
 * Forward is +z and right is +x for an unrotated transform, and a yaw of 90 degrees turns forward
 * to +x.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GlmExpect.h"

using engine::SceneObject;
using testing_support::FrameDriver;
using testing_support::near;

TEST(Transform, ChildWorldPoseFollowsTheParent) {
  FrameDriver driver;
  SceneObject& bed = driver.scene().create("bed");
  SceneObject& pillow = driver.scene().create("pillow", &bed.transform());
  pillow.transform().setLocalPosition({0, 1, 2});
  bed.transform().setPosition({10, 0, 0});
  bed.transform().setEulerAngles({0, 90, 0});
  bed.transform().setLocalScale({2, 2, 2});

  // The local offset {0, 1, 2} is scaled to {0, 2, 4}, turned by the yaw to {4, 2, 0}, then moved
  // by {10, 0, 0}.
  EXPECT_TRUE(near(pillow.transform().position(), {14, 2, 0})) << "position";
  EXPECT_TRUE(near(pillow.transform().forward(), {1, 0, 0})) << "forward";
  EXPECT_TRUE(near(pillow.transform().right(), {0, 0, -1})) << "right";
  EXPECT_TRUE(near(pillow.transform().lossyScale(), {2, 2, 2})) << "scale";
  EXPECT_TRUE(near(pillow.transform().eulerAngles(), {0, 90, 0})) << "euler";

  // The same steps in reverse: the offset from bed is {0, 0, 4}, which is -4 along bed's right
  // axis, and halving it for the scale gives -2.
  pillow.transform().setPosition({10, 0, 4});
  EXPECT_TRUE(near(pillow.transform().localPosition(), {-2, 0, 0})) << "local from world";
}

TEST(Transform, ReparentingKeepsOrResetsTheWorldPose) {
  FrameDriver driver;
  SceneObject& hand = driver.scene().create("hand");
  hand.transform().setPosition({1, 2, 3});
  hand.transform().setEulerAngles({0, 45, 0});
  SceneObject& key = driver.scene().create("key");
  key.transform().setPosition({5, 0, 0});

  key.transform().setParent(&hand.transform(), true);
  EXPECT_TRUE(near(key.transform().position(), {5, 0, 0})) << "kept world position";
  EXPECT_TRUE(near(key.transform().forward(), {0, 0, 1})) << "kept world rotation";

  // Detaching keeps the world pose, so key is back at {5, 0, 0} as a root. Reparenting with false
  // then takes that as its local position, and key moves with hand.
  key.transform().setParent(nullptr);
  key.transform().setParent(&hand.transform(), false);
  EXPECT_TRUE(near(key.transform().localPosition(), {5, 0, 0})) << "local kept";
  EXPECT_TRUE(near(key.transform().position(), hand.transform().transformPoint({5, 0, 0}))) << "moved";

  // key is already a child of hand. The call leaves hand without a parent.
  hand.transform().setParent(&key.transform());
  EXPECT_EQ(hand.transform().parent(), nullptr) << "a cycle is refused";
}

TEST(Transform, LookAtAndWorldVersion) {
  FrameDriver driver;
  SceneObject& room = driver.scene().create("room");
  SceneObject& eye = driver.scene().create("eye", &room.transform());
  // A target straight behind needs a half turn, where forward and the wanted direction are exactly
  // opposite and give no rotation axis by themselves.
  eye.transform().lookAt({0, 0, -5});
  EXPECT_TRUE(near(eye.transform().forward(), {0, 0, -1})) << "look backward";
  eye.transform().lookAt({3, 0, 0});
  EXPECT_TRUE(near(eye.transform().forward(), {1, 0, 0})) << "look right";

  auto before = eye.transform().worldVersion();
  room.transform().setPosition({0, 1, 0});
  // Only growth is checked, not its size, so a version may advance by more than one for a move.
  // Reading it must not advance it.
  EXPECT_GT(eye.transform().worldVersion(), before) << "a parent move changes the child's pose";
  auto moved = eye.transform().worldVersion();
  EXPECT_EQ(eye.transform().worldVersion(), moved) << "stable while nothing moves";
}
