#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "tests/support/FrameDriver.h"

using engine::SceneObject;
using testing_support::FrameDriver;

namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace

TEST(Transform, ChildWorldPoseFollowsTheParent) {
  FrameDriver driver;
  SceneObject& bed = driver.scene().create("bed");
  SceneObject& pillow = driver.scene().create("pillow", &bed.transform());
  pillow.transform().setLocalPosition({0, 1, 2});
  bed.transform().setPosition({10, 0, 0});
  bed.transform().setEulerAngles({0, 90, 0});
  bed.transform().setLocalScale({2, 2, 2});

  expectNear(pillow.transform().position(), {14, 2, 0}, "position");
  expectNear(pillow.transform().forward(), {1, 0, 0}, "forward");
  expectNear(pillow.transform().right(), {0, 0, -1}, "right");
  expectNear(pillow.transform().lossyScale(), {2, 2, 2}, "scale");
  expectNear(pillow.transform().eulerAngles(), {0, 90, 0}, "euler");

  pillow.transform().setPosition({10, 0, 4});
  expectNear(pillow.transform().localPosition(), {-2, 0, 0}, "local from world");
}

TEST(Transform, ReparentingKeepsOrResetsTheWorldPose) {
  FrameDriver driver;
  SceneObject& hand = driver.scene().create("hand");
  hand.transform().setPosition({1, 2, 3});
  hand.transform().setEulerAngles({0, 45, 0});
  SceneObject& key = driver.scene().create("key");
  key.transform().setPosition({5, 0, 0});

  key.transform().setParent(&hand.transform(), true);
  expectNear(key.transform().position(), {5, 0, 0}, "kept world position");
  expectNear(key.transform().forward(), {0, 0, 1}, "kept world rotation");

  key.transform().setParent(nullptr);
  key.transform().setParent(&hand.transform(), false);
  expectNear(key.transform().localPosition(), {5, 0, 0}, "local kept");
  expectNear(key.transform().position(), hand.transform().transformPoint({5, 0, 0}), "moved");

  hand.transform().setParent(&key.transform());
  EXPECT_EQ(hand.transform().parent(), nullptr) << "a cycle is refused";
}

TEST(Transform, LookAtAndWorldVersion) {
  FrameDriver driver;
  SceneObject& room = driver.scene().create("room");
  SceneObject& eye = driver.scene().create("eye", &room.transform());
  eye.transform().lookAt({0, 0, -5});
  expectNear(eye.transform().forward(), {0, 0, -1}, "look backward");
  eye.transform().lookAt({3, 0, 0});
  expectNear(eye.transform().forward(), {1, 0, 0}, "look right");

  auto before = eye.transform().worldVersion();
  room.transform().setPosition({0, 1, 0});
  EXPECT_GT(eye.transform().worldVersion(), before) << "a parent move changes the child's pose";
  auto moved = eye.transform().worldVersion();
  EXPECT_EQ(eye.transform().worldVersion(), moved) << "stable while nothing moves";
}
