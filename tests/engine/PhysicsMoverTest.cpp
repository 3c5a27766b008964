// The character mover: ground, steps, walls, ledges, height changes, touched bodies.
#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "tests/engine/PhysicsFixture.h"

using engine::CharacterMover;
using engine::SceneObject;
using physics_test::PhysicsScene;

namespace {

constexpr float kStep = engine::Time::fixedDeltaTime;
constexpr float kSkin = 0.08f;  // the mover's default skin width: it floats this high

// Walks the mover along `velocity` (m/s) for `steps` physics steps, with gravity it applies itself.
void walk(PhysicsScene& s, CharacterMover& mover, glm::vec3 velocity, int steps) {
  float fall = 0.0f;
  for (int i = 0; i < steps; ++i) {
    // On the ground a steady 1 m/s downwards presses the mover onto the floor, so the next move
    // still finds it. In the air the speed grows by about 0.2 m/s a step. It starts at 0 on each
    // call, and the y of `velocity` is ignored.
    fall = mover.isGrounded() ? -1.0f : fall - 9.81f * kStep;
    mover.move(glm::vec3(velocity.x, fall, velocity.z) * kStep);
    s.steps(1);
  }
}

// The transform sits at the mover's bottom. At rest on a floor at 0 this reads kSkin, not 0.
float feet(const CharacterMover& mover) { return mover.transform().position().y; }

TEST(PhysicsMover, GroundedOnTheFloorAndNotInTheAir) {
  PhysicsScene s;
  s.floor();
  CharacterMover& standing = s.mover("standing", {0, 0, 0});
  CharacterMover& flying = s.mover("flying", {5, 3, 0});
  unsigned flags = standing.move({0, -0.1f, 0});
  EXPECT_TRUE(standing.isGrounded());
  EXPECT_EQ(flags, CharacterMover::Below);
  // It began at 0 and moved down, yet ends at 0.08: the move lifts it out to its skin distance.
  EXPECT_NEAR(feet(standing), kSkin, 1e-3f);
  flying.move({0, -0.1f, 0});
  EXPECT_FALSE(flying.isGrounded());
  EXPECT_EQ(flying.collisionFlags(), CharacterMover::None);
  EXPECT_NEAR(feet(flying), 2.9f, 1e-5f);
  s.steps(1);
  flying.move({0, -0.1f, 0});
  // 0.1 m in a step of 0.02 s gives -5 m/s.
  EXPECT_NEAR(flying.velocity().y, -0.1f / kStep, 1e-3f) << "velocity is the move over the step";
}

struct StepCase {
  const char* name;
  float height;
  bool mesh;  // the step is a triangle mesh rather than a box
  bool climbs;
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, ClimbsOnlyStepsUpToItsStepOffset) {
  const StepCase& c = GetParam();
  PhysicsScene s;
  s.floor();
  // Half the height up, so the step stands on the floor. It covers x from 2 to 4, with the face
  // the walker meets at x = 2.
  glm::vec3 centre{3, c.height / 2, 0};
  glm::vec3 size{2, c.height, 4};
  if (c.mesh) {
    s.build("step", centre, [&](SceneObject& o) {
      auto& m = o.addComponent<engine::MeshCollider>();
      m.primitive = "cube";
      // Scaling the cube by the box's size gives both kinds of step the same outline, so one set
      // of expectations serves both.
      o.transform().setLocalScale(size);
    });
  } else {
    s.box("step", centre, size);
  }
  CharacterMover& mover = s.mover("walker", {0, 0, 0});
  // Unhindered this covers 3.6 m, enough to reach the top of the step but not its far edge at x =
  // 4.
  walk(s, mover, {3, 0, 0}, 60);
  if (c.climbs) {
    EXPECT_NEAR(feet(mover), c.height + kSkin, 0.01f);
    EXPECT_GT(mover.transform().position().x, 2.5f);
    EXPECT_TRUE(mover.isGrounded());
  } else {
    EXPECT_NEAR(feet(mover), kSkin, 0.01f);
    // Face at 2, less the radius 0.4 and the skin 0.08, gives 1.52.
    EXPECT_NEAR(mover.transform().position().x, 2.0f - 0.4f - kSkin, 0.01f)
        << "stopped at the step's face";
    EXPECT_TRUE(mover.collisionFlags() & CharacterMover::Sides);
  }
}

// Heights of 0.2 and 0.25 must be climbed and 0.5 must not, so the default step offset has to stay
// between 0.25 and 0.5 for these cases to hold.
INSTANTIATE_TEST_SUITE_P(Physics, Steps,
                         ::testing::Values(StepCase{"low_box", 0.2f, false, true},
                                           StepCase{"low_mesh", 0.25f, true, true},
                                           StepCase{"tall_box", 0.5f, false, false},
                                           StepCase{"tall_mesh", 0.5f, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsMover, SlidesAlongAWall) {
  PhysicsScene s;
  s.floor();
  s.box("wall", {2.5f, 1.5f, 0}, {1, 3, 20});
  CharacterMover& mover = s.mover("walker", {0, 0, 0});
  walk(s, mover, {3, 0, 3}, 50);
  glm::vec3 p = mover.transform().position();
  EXPECT_NEAR(p.x, 2.0f - 0.4f - kSkin, 0.01f) << "held off the wall by radius and skin";
  // Free motion along z would be 3 m in these 50 steps. At least 2.7 m must remain, so pushing
  // into the wall may cost only a tenth.
  EXPECT_GT(p.z, 0.9f * 3.0f * 50 * kStep) << "the along-wall part of the motion is kept";
  EXPECT_TRUE(mover.collisionFlags() & CharacterMover::Sides);
  EXPECT_TRUE(mover.isGrounded());
}

TEST(PhysicsMover, WalksOffALedgeAndFalls) {
  PhysicsScene s;
  s.floor();
  s.box("ledge", {-5, 0.5f, 0}, {10, 1, 4});
  CharacterMover& mover = s.mover("walker", {-1, 1, 0});
  walk(s, mover, {2, 0, 0}, 10);
  EXPECT_TRUE(mover.isGrounded());
  EXPECT_NEAR(feet(mover), 1 + kSkin, 0.01f);
  bool fell = false;
  for (int i = 0; i < 60 && !fell; ++i) {
    // One step per call restarts the fall speed each time, so the mover sinks only about 4 mm a
    // step. From 1.08 it takes some 21 steps in the air to get below 1, which the limit of 60
    // allows for.
    walk(s, mover, {2, 0, 0}, 1);
    fell = !mover.isGrounded() && feet(mover) < 1.0f;
  }
  EXPECT_TRUE(fell) << "past the edge it leaves the ground and drops";
  EXPECT_LT(mover.velocity().y, 0.0f);
  walk(s, mover, {2, 0, 0}, 40);
  EXPECT_TRUE(mover.isGrounded());
  EXPECT_NEAR(feet(mover), kSkin, 0.01f) << "and lands on the floor below";
}

TEST(PhysicsMover, CrouchesAndStandsWithoutSinkingOrSticking) {
  PhysicsScene s;
  s.floor();
  s.box("low ceiling", {5, 2.5f + 0.5f, 0}, {4, 1, 4});  // its underside is 2.5 m up
  CharacterMover& mover = s.mover("walker", {0, 0, 0});
  walk(s, mover, {0, 0, 0}, 2);
  float floorFeet = feet(mover);
  // Grows, shrinks and grows again, so a bottom that shifts with the height in either direction
  // would show up.
  for (float h : {2.31f, 2.76f, 1.8f, 2.31f}) {
    EXPECT_TRUE(mover.setHeight(h)) << h;
    walk(s, mover, {0, 0, 0}, 2);
    EXPECT_NEAR(feet(mover), floorFeet, 1e-3f) << "bottom stays put at height " << h;
    EXPECT_TRUE(mover.isGrounded());
  }
  ASSERT_TRUE(mover.setHeight(1.8f));
  // 4 m of walking ends near x = 4, inside the ceiling's span from 3 to 7.
  walk(s, mover, {2.5f, 0, 0}, 80);  // under the ceiling
  ASSERT_GT(mover.transform().position().x, 3.5f) << "a crouched mover fits under";
  EXPECT_TRUE(mover.setHeight(2.31f)) << "2.31 m still fits below 2.5 m";
  EXPECT_FALSE(mover.setHeight(2.76f)) << "standing taller would stick in the ceiling";
  // A refused height leaves the old one in force.
  EXPECT_FLOAT_EQ(mover.height, 2.31f);
  walk(s, mover, {3, 0, 0}, 2);
  EXPECT_FALSE(mover.collisionFlags() & CharacterMover::Above) << "not stuck under it";
  walk(s, mover, {3, 0, 0}, 60);
  // Past the ceiling's edge at 7 by the radius 0.4, so no part of the mover is still beneath it.
  ASSERT_GT(mover.transform().position().x, 7.0f + 0.4f);
  EXPECT_TRUE(mover.setHeight(2.76f)) << "out in the open it stands up";
  walk(s, mover, {0, 0, 0}, 2);
  EXPECT_NEAR(feet(mover), floorFeet, 1e-3f);
}

// A lintel the mover clears by less than its step offset: the step's lift would press its top
// against the lintel's edge, so it walks under flat.
TEST(PhysicsMover, WalksUnderALintelItClearsByLessThanItsStep) {
  PhysicsScene s;
  s.floor();
  CharacterMover& mover = s.mover("walker", {0, 0, 0});
  const float top = mover.height + kSkin;
  // The centre is half the lintel's 1 m height above its underside, hence the extra 0.5.
  s.box("lintel", {3, top + 0.1f + 0.5f, 0}, {0.2f, 1, 4});  // its underside 0.1 m over the top
  // Guards the premise: with a step offset of 0.1 or less the lift would not reach the lintel and
  // the test would show nothing.
  ASSERT_GT(mover.stepOffset, 0.1f);
  walk(s, mover, {0, 0, 0}, 2);
  walk(s, mover, {2.5f, 0, 0}, 120);
  EXPECT_GT(mover.transform().position().x, 5.0f) << "stuck at the lintel";
  EXPECT_NEAR(feet(mover), kSkin, 0.01f);
}

TEST(PhysicsMover, ReportsTheBodiesItTouchesAndIgnoresWhatItIsToldTo) {
  PhysicsScene s;
  s.floor();
  SceneObject& crate = s.build("crate", {2, 0.5f, 0}, [](SceneObject& o) {
    o.addComponent<engine::BoxCollider>();
    o.addComponent<engine::RigidBody>().mass = 20;
  });
  CharacterMover& mover = s.mover("walker", {0, 0, 0});
  walk(s, mover, {2, 0, 0}, 30);
  // Just the crate: the floor underfoot is not reported as a touched body.
  ASSERT_EQ(mover.contacts().size(), 1u);
  EXPECT_EQ(mover.contacts()[0].body, crate.getComponent<engine::RigidBody>());
  EXPECT_NEAR(mover.contacts()[0].normal.x, -1.0f, 1e-2f);
  // The crate's face is at 1.5. Unblocked, the walk would reach 1.2, beyond the 1.11 allowed here.
  EXPECT_LT(mover.transform().position().x, 1.5f - 0.4f + 0.01f) << "the crate blocks it";

  // From here the pair no longer collides. The next 60 steps add 2.4 m, enough to pass the crate's
  // far side at 2.5.
  s.world->ignoreCollision(mover, *crate.getComponent<engine::BoxCollider>());
  walk(s, mover, {2, 0, 0}, 60);
  EXPECT_GT(mover.transform().position().x, 3.0f) << "walks through an ignored crate";
  EXPECT_TRUE(mover.contacts().empty());
}

TEST(PhysicsMover, IsHitByRaysAndFollowsATeleport) {
  PhysicsScene s;
  s.floor();
  CharacterMover& mover = s.mover("walker", {0, 0, 0});
  mover.transform().setPosition({0, 0, 5});
  // The teleport only sets the transform; the step carries it into the physics world, where the
  // ray looks.
  s.steps(1);
  auto hit = s.world->raycast({0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, &mover);
  // Measured to the radius alone: the skin is not part of what a ray hits.
  EXPECT_NEAR(hit->distance, 5 - 0.4f, 1e-3f);
}

}  // namespace
