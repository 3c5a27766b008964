/*
 * Plays a door clip in a physics world and casts rays before and after to see where the panel's
 * collider stands. The clip turns only the hinge, so the collider has to follow through its
 * parent.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Math.h"
#include "tests/engine/PhysicsFixture.h"

// A door clip swings the hinge child; the panel's collider follows it, so a ray through the
// doorway is blocked before the clip and free after it.
TEST(AnimDoorCollider, TheSwingingClipMovesTheDoorsCollider) {
  physics_test::PhysicsScene world;
  engine::SceneObject& door = world.build("Door", {0, 0, 0}, [](engine::SceneObject&) {});
  engine::SceneObject& hinge = world.build("Hinge", {-0.5f, 0, 0}, [](engine::SceneObject&) {}, &door.transform());
  world.build("Panel", {0, 1, 0}, [](engine::SceneObject& o) {
    // The box is 1 m wide and 0.1 m thick. After a quarter turn about x -0.5 it covers only x
    // -0.55 to -0.45, so the ray at x 0 misses it.
    o.addComponent<engine::BoxCollider>().size = {1.0f, 2.0f, 0.1f};
  }, &hinge.transform());

  auto clip = std::make_unique<engine::AnimationClip>("InnerdoorOpen", 1.0f, engine::WrapMode::Hold);
  engine::TransformTrack swing("Hinge", engine::TrackProperty::Rotation);
  swing.addKey(0.0f, engine::fromEuler({0, 0, 0}));
  swing.addKey(1.0f, engine::fromEuler({0, -90, 0}));
  clip->addTrack(std::move(swing));
  auto& player = door.addComponent<engine::ClipPlayer>();
  player.addClip(static_cast<const engine::AnimationClip&>(world.driver.engine().assets().add(std::move(clip))));
  world.steps(2);

  // A lambda, so every call casts a new ray against the current state.
  auto throughDoorway = [&] { return world.world->raycast({0, 1, -3}, {0, 0, 1}, 6.0f); };
  ASSERT_TRUE(throughDoorway().has_value());
  EXPECT_EQ(throughDoorway()->object, world.scene().find("Panel"));

  player.play("InnerdoorOpen");
  // Hold keeps the open pose if the clip ends within these steps.
  world.steps(60);
  EXPECT_FALSE(throughDoorway().has_value()) << "the panel swung out of the doorway";
  auto sideways = world.world->raycast({-0.5f, 1, -3}, {0, 0, 1}, 6.0f);
  ASSERT_TRUE(sideways.has_value()) << "and now stands along the swing side";
  EXPECT_EQ(sideways->object, world.scene().find("Panel"));
}
