// Continuous collision detection: a small body shot at a thin wall stops in front of it, where
// one step without it would carry the body clean past the wall.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/PhysicsFixture.h"
#include "tests/support/LogCapture.h"

using engine::RigidBody;
using engine::SceneObject;
using physics_test::PhysicsScene;

namespace {

constexpr float kWallFront = 4.95f;  // the wall is 0.1 m thick, centred at z 5
constexpr float kWallBack = 5.05f;

// A weightless body at the origin, flying toward +z at `speed`; a sphere of 0.05 m or a 0.1 m cube.
RigidBody& shoot(PhysicsScene& s, bool sphere, float speed, bool continuous) {
  SceneObject& shot = s.build("shot", {0, 0, 0}, [&](SceneObject& o) {
    if (sphere) o.addComponent<engine::SphereCollider>().radius = 0.05f;
    else o.addComponent<engine::BoxCollider>().size = glm::vec3(0.1f);
    auto& body = o.addComponent<RigidBody>();
    body.useGravity = false;
    body.continuousCollision = continuous;
  });
  auto& body = *shot.getComponent<RigidBody>();
  body.setVelocity({0, 0, speed});
  return body;
}

TEST(PhysicsContinuousCollision, AFastSmallBodyDoesNotPassAThinWall) {
  struct Case {
    const char* what;
    bool sphere;
    float speed;  // metres per second: 0.6 m or more a step at 50 steps a second
    bool continuous;
  };
  const Case cases[] = {
      {"a sphere at 30 m/s", true, 30.0f, true},
      {"a cube at 30 m/s", false, 30.0f, true},
      {"a sphere at 60 m/s", true, 60.0f, true},
      {"a sphere at 30 m/s without it", true, 30.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsScene s;
    s.box("wall", {0, 0, 5}, {4, 4, 0.1f});
    RigidBody& body = shoot(s, c.sphere, c.speed, c.continuous);
    s.steps(25);
    const float z = body.transform().position().z;
    if (c.continuous) {
      EXPECT_LT(z, kWallFront) << "it stops in front of the wall";
      EXPECT_GT(z, kWallFront - 0.2f) << "where it met the wall, not short of it";
      EXPECT_LT(body.velocity().z, 1.0f);
    } else {
      EXPECT_GT(z, kWallBack) << "one step jumps the wall: the case the sweep is for";
    }
  }
}

TEST(PhysicsContinuousCollision, TheSweptSphereFitsInsideTheShape) {
  PhysicsScene s;
  RigidBody& off = shoot(s, true, 0.0f, false);
  EXPECT_EQ(off.ccdSweptSphereRadius(), 0.0f);
  EXPECT_EQ(off.ccdMotionThreshold(), 0.0f);
  off.setContinuousCollision(true);
  EXPECT_FLOAT_EQ(off.ccdSweptSphereRadius(), 0.05f);
  EXPECT_FLOAT_EQ(off.ccdMotionThreshold(), 0.05f);

  SceneObject& plank = s.build("plank", {3, 0, 0}, [](SceneObject& o) {
    o.addComponent<engine::BoxCollider>().size = {0.1f, 0.2f, 0.4f};
    o.addComponent<RigidBody>().continuousCollision = true;
  });
  EXPECT_NEAR(plank.getComponent<RigidBody>()->ccdSweptSphereRadius(), 0.05f, 1e-5f) << "half the thinnest edge";
}

TEST(PhysicsContinuousCollision, ACompoundBodyIsNotSweptAndSaysSo) {
  testing_support::LogCapture log;
  PhysicsScene s;
  SceneObject& pair = s.build("dumbbell", {0, 0, 0}, [](SceneObject& o) {
    o.addComponent<engine::SphereCollider>().center = {-0.5f, 0, 0};
    o.addComponent<engine::SphereCollider>().center = {0.5f, 0, 0};
    o.addComponent<RigidBody>().continuousCollision = true;
  });
  EXPECT_EQ(pair.getComponent<RigidBody>()->ccdSweptSphereRadius(), 0.0f);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines().front().find("\"dumbbell\": RigidBody continuousCollision"), std::string::npos)
      << log.lines().front();
}

}  // namespace
