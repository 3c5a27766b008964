// Rigid bodies: gravity, the kinematic switch, forces, ignore pairs, compounds and determinism.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Math.h"
#include "tests/engine/PhysicsFixture.h"

using engine::ForceMode;
using engine::RigidBody;
using engine::SceneObject;
using physics_test::PhysicsScene;

namespace {

// The fixture runs one step a frame at 50 frames a second, so this is 0.02 s and n frames last n *
// kStep.
constexpr float kStep = engine::Time::fixedDeltaTime;

TEST(PhysicsBodies, FallUnderGravityAndComeToRestOnTheFloor) {
  PhysicsScene s;
  s.floor();
  SceneObject& ball = s.ball("ball", {0, 10, 0});
  s.steps(25);
  // One semi-implicit Euler step per frame: after n steps the drop is g dt^2 n (n + 1) / 2.
  float drop = 9.81f * kStep * kStep * 25 * 26 / 2;
  // 25 steps drop the ball 9.81 * 0.0004 * 325 = 1.275 m, to y 8.725. The exact parabola would
  // give 1.226 m, which is outside the tolerance.
  EXPECT_NEAR(ball.transform().position().y, 10 - drop, 1e-3f);
  EXPECT_NEAR(ball.getComponent<RigidBody>()->velocity().y, -9.81f * kStep * 25, 1e-3f);
  s.steps(200);
  // The origin is the ball's centre, so at rest it lies one radius above the floor's top at 0.
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(ball.transform().position().x, 0.0f, 1e-3f) << "a straight drop stays put";
}

TEST(PhysicsBodies, GravitySwitchAndWorldGravity) {
  PhysicsScene s;
  SceneObject& floating = s.ball("floating", {0, 5, 0});
  SceneObject& falling = s.ball("falling", {3, 5, 0});
  floating.getComponent<RigidBody>()->setUseGravity(false);
  // Set after both bodies exist, so the change has to reach bodies already in the world. Ten steps
  // then give 9.81 * 0.0004 * 55 = 0.216 m along -z.
  s.world->setGravity({0, 0, -9.81f});
  s.steps(10);
  EXPECT_EQ(floating.transform().position(), glm::vec3(0, 5, 0));
  EXPECT_NEAR(falling.transform().position().y, 5.0f, 1e-5f);
  EXPECT_LT(falling.transform().position().z, -0.1f) << "gravity now pulls along -z";
}

TEST(PhysicsBodies, KinematicSwitchInMidFall) {
  PhysicsScene s;
  s.floor();
  SceneObject& ball = s.ball("ball", {0, 10, 0});
  auto& body = *ball.getComponent<RigidBody>();
  s.steps(10);
  body.setKinematic(true);
  float heldAt = ball.transform().position().y;
  s.steps(20);
  EXPECT_EQ(ball.transform().position().y, heldAt) << "a kinematic body ignores gravity";
  EXPECT_EQ(body.velocity(), glm::vec3(0));
  // Moving 1 m within one 0.02 s step reads as 50 m/s. If the body kept that speed on turning
  // dynamic it would fly off along x, which the last check would catch.
  ball.transform().translate({1, 0, 0});
  s.steps(1);
  EXPECT_NEAR(body.velocity().x, 1.0f / kStep, 1e-2f) << "its velocity follows its transform";
  body.setKinematic(false);
  EXPECT_EQ(body.velocity(), glm::vec3(0)) << "turning dynamic starts at rest";
  s.steps(10);
  // The fall starts from rest again, so ten steps give 0.216 m; speed left over from before the
  // switch would make it longer.
  EXPECT_NEAR(ball.transform().position().y, heldAt - 9.81f * kStep * kStep * 10 * 11 / 2, 1e-3f);
  EXPECT_NEAR(ball.transform().position().x, 1.0f, 1e-4f);
}

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // metres per second after one step, for 2 units on a 2 kg body
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheirUnitsSay) {
  PhysicsScene s;
  SceneObject& ball = s.ball("ball", {0, 5, 0});
  auto& body = *ball.getComponent<RigidBody>();
  // With gravity off, the push is the only thing that changes the velocity.
  body.setUseGravity(false);
  body.setMass(2.0f);
  body.addForce({2, 0, 0}, GetParam().mode);
  s.steps(1);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-4f);
  EXPECT_NEAR(glm::length(body.angularVelocity()), 0.0f, 1e-6f) << "at the centre nothing spins";
}

// On 2 kg, 2 units give 2 / 2 * 0.02 = 0.02 m/s as a force lasting one step, 2 / 2 = 1 m/s as an
// impulse, and 2 m/s as a velocity change, which leaves mass out.
INSTANTIATE_TEST_SUITE_P(Physics, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 2.0f / 2.0f * kStep},
                                           ForceCase{ForceMode::Impulse, 1.0f},
                                           ForceCase{ForceMode::VelocityChange, 2.0f}));

TEST(PhysicsBodies, ForceAtAPointMakesTheBodySpin) {
  PhysicsScene s;
  SceneObject& plank = s.build("plank", {0, 5, 0}, [](SceneObject& o) {
    o.addComponent<engine::BoxCollider>().size = {2, 0.2f, 0.2f};
    o.addComponent<RigidBody>().useGravity = false;
  });
  auto& body = *plank.getComponent<RigidBody>();
  // Pushing the +x end toward +z turns the plank about y.
  body.addForceAtPosition({0, 0, 1}, {1, 5, 0}, ForceMode::Impulse);
  s.steps(1);
  EXPECT_NEAR(body.velocity().z, 1.0f, 1e-4f) << "the centre moves as with a central push";
  glm::vec3 spin = body.angularVelocity();
  // The push acts at a world-space point 1 m from the centre along x, so the turning impulse is
  // (1,0,0) x (0,0,1) = (0,-1,0): about y alone, with a negative sign that abs() removes.
  EXPECT_GT(std::abs(spin.y), 0.5f);
  EXPECT_NEAR(spin.x, 0.0f, 1e-4f);
  EXPECT_NEAR(spin.z, 0.0f, 1e-4f);
  glm::vec3 before = plank.transform().forward();
  s.steps(5);
  EXPECT_GT(glm::length(plank.transform().forward() - before), 0.01f) << "the transform turns too";
}

TEST(PhysicsBodies, IgnorePairsOnAndOff) {
  PhysicsScene s;
  s.floor();
  SceneObject& shelf = s.box("shelf", {0, 2, 0}, {4, 0.2f, 4});
  SceneObject& ball = s.ball("ball", {0, 4, 0});
  auto& shelfCollider = *shelf.getComponent<engine::BoxCollider>();
  auto& ballCollider = *ball.getComponent<engine::SphereCollider>();
  s.world->ignoreCollision(ballCollider, shelfCollider);
  // Asked with the two colliders swapped, because a pair has no order.
  EXPECT_TRUE(s.world->collisionIgnored(shelfCollider, ballCollider));
  s.steps(150);
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f) << "it fell through the shelf";

  s.world->ignoreCollision(ballCollider, shelfCollider, false);
  EXPECT_FALSE(s.world->collisionIgnored(ballCollider, shelfCollider));
  ball.transform().setPosition({0, 4, 0});
  s.steps(150);
  // The shelf is 0.2 m thick around y 2, so its top is at 2.1 and the resting ball's centre one
  // radius above that.
  EXPECT_NEAR(ball.transform().position().y, 2.1f + 0.25f, 0.02f) << "now it lands on the shelf";

  // Switched on again while resting on it: the pair Bullet already made is dropped.
  s.world->ignoreCollision(ballCollider, shelfCollider);
  s.steps(150);
  EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f);
}

TEST(PhysicsBodies, CollidersOnChildObjectsBelongToTheBody) {
  PhysicsScene s;
  s.floor();
  SceneObject& table = s.build("table", {0, 3, 0}, [](SceneObject& o) {
    o.addComponent<engine::BoxCollider>().size = {2, 0.1f, 1};
  });
  std::vector<engine::BoxCollider*> legs;
  for (float x : {-0.9f, 0.9f}) {
    // The position is in world space although the leg has a parent: centred at 2.5 and 1 m tall,
    // its foot is at 2, 1 m below the table's origin at 3.
    SceneObject& leg = s.build(
        "leg", {x, 2.5f, 0},
        [](SceneObject& o) {
          o.addComponent<engine::BoxCollider>().size = {0.1f, 1, 1};
        },
        &table.transform());
    legs.push_back(leg.getComponent<engine::BoxCollider>());
  }
  auto& top = *table.getComponent<engine::BoxCollider>();
  EXPECT_EQ(top.attachedRigidBody(), nullptr) << "static until a body is added";

  // Added last, the body must gather the colliders already there, its own object's and its
  // children's. The checks follow without a step, so this happens within the call.
  auto& body = table.addComponent<RigidBody>();
  EXPECT_EQ(top.attachedRigidBody(), &body);
  for (auto* leg : legs) EXPECT_EQ(leg->attachedRigidBody(), &body);
  EXPECT_EQ(body.parts().size(), 3u);
  s.steps(150);
  // The legs reach 1 m below the body's origin and hold it up.
  EXPECT_NEAR(table.transform().position().y, 1.0f, 0.03f);
  EXPECT_NEAR(table.transform().up().y, 1.0f, 1e-3f);

  // Removing a part renumbers Bullet's children; hits must still name the right collider.
  legs[0]->setEnabled(false);
  EXPECT_EQ(body.parts().size(), 2u);
  // The ray runs at the height of the legs and, coming from +x, meets the one at x 0.9 first. No
  // step has run since the other leg was switched off, so queries must see the change at once.
  auto hit = s.world->raycast({5, 0.5f, 0}, {-1, 0, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, legs[1]);
  hit = s.world->raycast({0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, &top);

  body.setEnabled(false);
  EXPECT_EQ(top.attachedRigidBody(), nullptr) << "colliders turn static without their body";
  EXPECT_TRUE(top.inWorld());
  EXPECT_TRUE(legs[1]->inWorld());
  // This leg was disabled on its own account, so losing the body must not bring it back as a
  // static collider.
  EXPECT_FALSE(legs[0]->inWorld());
}

TEST(PhysicsBodies, TheSameInputsGiveTheSameResults) {
  // Each run builds its own world and copies the positions out before that world is destroyed with
  // its objects.
  auto run = [] {
    PhysicsScene s;
    s.floor();
    std::vector<SceneObject*> balls;
    for (int i = 0; i < 12; ++i) {
      // The small sideways offsets make the balls knock each other aside instead of stacking
      // neatly, so the end positions depend on how many contacts were resolved.
      balls.push_back(&s.ball("ball", {0.1f * (i % 3), 1.0f + 0.6f * i, 0.05f * (i % 2)}));
    }
    balls[3]->getComponent<RigidBody>()->addForceAtPosition({5, 0, 2}, {0.3f, 2.8f, 0},
                                                            ForceMode::Impulse);
    s.steps(200);
    std::vector<glm::vec3> poses;
    for (SceneObject* b : balls) poses.push_back(b->transform().position());
    return poses;
  };
  std::vector<glm::vec3> first = run();
  std::vector<glm::vec3> second = run();
  // Exact equality is meant: a tolerance would hide small differences between the runs, which
  // contacts can make grow.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "ball " << i;
}

TEST(PhysicsBodies, SleepAndWake) {
  PhysicsScene s;
  s.floor();
  SceneObject& ball = s.ball("ball", {0, 0.25f, 0});
  auto& body = *ball.getComponent<RigidBody>();
  // The ball starts at its resting height and only has to settle; 500 frames, or 10 s, is the
  // limit for that.
  EXPECT_TRUE(s.driver.until([&] { return body.isSleeping(); }, 500));
  body.wakeUp();
  EXPECT_FALSE(body.isSleeping());
  body.addForce({0, 0, 3}, ForceMode::VelocityChange);
  s.steps(10);
  EXPECT_GT(ball.transform().position().z, 0.3f) << "a push wakes it and it moves";
  // The ball is still moving here, so sleep() has to stop it in mid-motion, and its position must
  // then stay exactly the same.
  body.sleep();
  EXPECT_TRUE(body.isSleeping());
  glm::vec3 held = ball.transform().position();
  s.steps(5);
  EXPECT_EQ(ball.transform().position(), held);
}

TEST(PhysicsBodies, ComponentsWithoutAPhysicsWorldFailClearly) {
  // A plain driver, because PhysicsScene would add the very world whose absence is tested. Outside
  // a build the component wakes inside addComponent, so the exception comes out of that call.
  testing_support::FrameDriver driver;
  SceneObject& crate = driver.scene().create("crate");
  try {
    crate.addComponent<engine::BoxCollider>();
    FAIL() << "expected std::logic_error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"crate\""), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("PhysicsWorld"), std::string::npos) << e.what();
  }
}

TEST(PhysicsBodies, SetMassRefusesNonPositiveMass) {
  PhysicsScene s;
  auto& body = *s.ball("ball", {0, 1, 0}).getComponent<RigidBody>();
  EXPECT_THROW(body.setMass(0.0f), std::invalid_argument);
  // The refused value must not reach the field, which keeps its 1 kg.
  EXPECT_EQ(body.mass, 1.0f);
}

}  // namespace

// A post 1.6 m tall whose origin is at its foot, tipped 30 degrees on the floor: with its centre
// of mass at its foot (the default) it rocks back upright; moved to its middle, it falls over.
TEST(PhysicsBodies, TheCentreOfMassDecidesWhetherATippedBodyFallsOver) {
  struct Case {
    glm::vec3 centreOfMass;
    bool fallsOver;
  };
  // Tipped 30 degrees, the post leans toward -x and pivots on a bottom corner 0.2 * cos 30 = 0.17
  // m from its origin. A centre of mass 0.8 m up lies 0.8 * sin 30 = 0.4 m out, beyond that
  // corner, so the weight pulls it over; at the foot it lies inside the corner and pulls it back.
  for (const Case& c : {Case{{0, 0, 0}, false}, Case{{0, 0.8f, 0}, true}}) {
    SCOPED_TRACE(c.centreOfMass.y);
    PhysicsScene s;
    s.floor();
    SceneObject& post = s.build("post", {0, 0.05f, 0}, [&](SceneObject& o) {
      o.transform().setRotation(engine::fromEuler({0, 0, 30}));
      auto& box = o.addComponent<engine::BoxCollider>();
      box.size = {0.4f, 1.6f, 0.4f};
      box.center = {0, 0.8f, 0};
      o.addComponent<RigidBody>().centerOfMass = c.centreOfMass;
    });
    s.steps(250);
    // The y of the up axis is the cosine of the tilt: 0.87 at the start, 1 standing, 0 lying flat.
    const float upright = post.transform().up().y;
    if (c.fallsOver) {
      EXPECT_LT(upright, 0.1f) << "it lies on its side";
    } else {
      EXPECT_GT(upright, 0.99f) << "it stands again";
    }
  }
}

// The body sits at its centre of mass, the object where it was put: at rest, after a teleport
// and for the colliders the queries see.
TEST(PhysicsBodies, ACentreOfMassOffsetLeavesTheObjectWhereItIsPut) {
  PhysicsScene s;
  const glm::quat turned = engine::fromEuler({0, 40, 0});
  SceneObject& post = s.build("post", {1, 2, 3}, [&](SceneObject& o) {
    o.transform().setRotation(turned);
    auto& box = o.addComponent<engine::BoxCollider>();
    box.size = {0.4f, 1.6f, 0.4f};
    box.center = {0, 0.8f, 0};
    auto& body = o.addComponent<RigidBody>();
    body.centerOfMass = {0, 0.8f, 0};
    body.useGravity = false;
  });
  s.steps(10);
  EXPECT_LT(glm::distance(post.transform().position(), glm::vec3(1, 2, 3)), 1e-4f);
  // A quaternion and its negative are the same rotation, so only the size of the dot product
  // counts.
  EXPECT_GT(std::abs(glm::dot(post.transform().rotation(), turned)), 1.0f - 1e-6f);
  auto hit = s.world->raycast({1, 6, 3}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  // The box reaches from the origin to 1.6 m above it, so its top is at 2 + 1.6 = 3.6. Leaving out
  // the 0.8 m offset or counting it twice would show here.
  EXPECT_NEAR(hit->point.y, 3.6f, 1e-3f) << "the collider stands on the object's origin";

  // A teleport sets the object's origin, from which the body's pose must be worked out afresh with
  // the offset, and back again after the step.
  post.transform().setPosition({5, 2, 3});
  s.steps(1);
  EXPECT_LT(glm::distance(post.transform().position(), glm::vec3(5, 2, 3)), 1e-4f);
  auto& body = *post.getComponent<RigidBody>();
  body.setKinematic(true);
  // Several steps, because an offset added on the way to the kinematic body but not taken off on
  // the way back would build up.
  s.steps(5);
  EXPECT_LT(glm::distance(post.transform().position(), glm::vec3(5, 2, 3)), 1e-4f);
  hit = s.world->raycast({5, 6, 3}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.y, 3.6f, 1e-3f);
}
