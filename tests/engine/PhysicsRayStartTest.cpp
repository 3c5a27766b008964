#include <gtest/gtest.h>

#include "tests/engine/PhysicsFixture.h"

// A probe that starts inside a collider's bounds but outside the collider itself (above a ramp,
// as Brekka's ground probe does) must hit it, not pass through to what lies below.
TEST(PhysicsRayStart, ARayStartingInsideTheBoundsOfATiltedBoxHitsTheBox) {
  physics_test::PhysicsScene world;
  world.box("floor", {0, -5, 0}, {20, 1, 20});
  engine::SceneObject& ramp = world.build("ramp", {0, 0, 0}, [](engine::SceneObject& o) {
    o.transform().setEulerAngles({30, 0, 0});
    o.addComponent<engine::BoxCollider>().size = {10, 1, 10};
  });
  world.steps(1);

  auto hit = world.world->raycast({0, 1.5f, 0}, {0, -1, 0}, 10.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, &ramp);
  EXPECT_NEAR(hit->point.y, 0.5f / std::cos(glm::radians(30.0f)), 1e-3f);
}
