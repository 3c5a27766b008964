// Ray and line casts: layer masks, the trigger switch, all hits, moved colliders, body parts.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Math.h"
#include "tests/engine/PhysicsFixture.h"

using engine::LayerMask;
using engine::QueryTriggers;
using engine::RaycastHit;
using engine::SceneObject;
using physics_test::PhysicsScene;

namespace {

// Along +z from the origin: a trigger (layer 0), a wall (layer 3), then a ball (layer 0).
class RayScene : public ::testing::Test {
 protected:
  // The near faces along the ray are at z = 2.5 for the marker, 5.9 for the wall and 8.5 for the
  // ball, which are the distances the cases expect. The ball has gravity off so that it would stay
  // in line if steps were run.
  RayScene() {
    s.box("marker", {0, 1, 3}, {1, 1, 1}, true);
    s.box("wall", {0, 1, 6}, {4, 2, 0.2f}).setLayer(3);
    s.ball("ball", {0, 1, 9}, 0.5f).getComponent<engine::RigidBody>()->setUseGravity(false);
  }
  PhysicsScene s;
  glm::vec3 origin{0, 1, 0};
  glm::vec3 forward{0, 0, 1};
};

struct RayCase {
  const char* name;
  LayerMask layers;
  QueryTriggers triggers;
  bool worldHitsTriggers;
  float maxDistance;
  const char* expected;  // nullptr: no hit
  float distance;
};

class RayCases : public RayScene, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, NearestHitHonoursMasksAndTriggerSwitch) {
  const RayCase& c = GetParam();
  // Matters only for UseWorldDefault; the cases with Hit or Ignore set the opposite value in
  // places to show that the query's own choice wins.
  s.world->setQueriesHitTriggers(c.worldHitsTriggers);
  // The direction is three units long on purpose: distances must still come out in metres, not in
  // multiples of the direction.
  std::optional<RaycastHit> hit =
      s.world->raycast(origin, forward * 3.0f, c.maxDistance, c.layers, c.triggers);
  if (!c.expected) {
    // The name is read only if the check fails, and then there is a hit to read it from.
    EXPECT_FALSE(hit.has_value()) << hit->object->name();
    return;
  }
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object->name(), c.expected);
  EXPECT_EQ(hit->collider->object().name(), c.expected);
  EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
  EXPECT_NEAR(glm::distance(hit->point, origin + forward * c.distance), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(hit->normal, -forward), 0.0f, 1e-3f);
}

constexpr LayerMask kAll = engine::kAllLayers;
constexpr float kFar = engine::PhysicsWorld::kMaxCastDistance;

// Masks are bit sets: 1u << 3 keeps only the wall's layer and its complement drops just that one.
// A maximum of 2.4 ends 0.1 short of the marker's face at 2.5, even with triggers asked for.
INSTANTIATE_TEST_SUITE_P(
    Physics, RayCases,
    ::testing::Values(
        RayCase{"world default hits triggers", kAll, QueryTriggers::UseWorldDefault, true, kFar,
                "marker", 2.5f},
        RayCase{"ignoring triggers", kAll, QueryTriggers::Ignore, true, kFar, "wall", 5.9f},
        RayCase{"world default switched off", kAll, QueryTriggers::UseWorldDefault, false, kFar,
                "wall", 5.9f},
        RayCase{"hit asked for with the default off", kAll, QueryTriggers::Hit, false, kFar,
                "marker", 2.5f},
        RayCase{"mask without the wall's layer", ~(1u << 3), QueryTriggers::Ignore, true, kFar,
                "ball", 8.5f},
        RayCase{"mask of the wall's layer only", 1u << 3, QueryTriggers::Hit, true, kFar, "wall",
                5.9f},
        RayCase{"mask of an empty layer", 1u << 5, QueryTriggers::Hit, true, kFar, nullptr, 0},
        RayCase{"too short to reach", kAll, QueryTriggers::Hit, true, 2.4f, nullptr, 0},
        RayCase{"infinite distance is cut to the cast limit", kAll, QueryTriggers::Ignore, true,
                std::numeric_limits<float>::infinity(), "wall", 5.9f}),
    [](const auto& info) {
      // gtest allows only letters, digits and underscores in test names, so spaces and apostrophes
      // are replaced. The cast is needed because std::isalnum is undefined for negative char
      // values.
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(RayScene, AllHitsComeNearestFirst) {
  std::vector<RaycastHit> hits =
      s.world->raycastAll(origin, forward, kFar, kAll, QueryTriggers::Hit);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].object->name(), "marker");
  EXPECT_EQ(hits[1].object->name(), "wall");
  EXPECT_EQ(hits[2].object->name(), "ball");
  EXPECT_NEAR(hits[2].distance, 8.5f, 1e-3f);
  EXPECT_EQ(hits[2].rigidBody, s.scene().find("ball")->getComponent<engine::RigidBody>());
  // Dropping the wall's layer and ignoring triggers leaves the ball alone.
  EXPECT_EQ(s.world->raycastAll(origin, forward, kFar, ~(1u << 3), QueryTriggers::Ignore).size(),
            1u);
}

TEST_F(RayScene, ARayStartingInsideAColliderPassesOutOfIt) {
  // The start is the marker's centre. Triggers are asked for, so the marker is skipped because the
  // ray begins inside it, not because it is a trigger.
  std::optional<RaycastHit> hit =
      s.world->raycast({0, 1, 3}, forward, kFar, kAll, QueryTriggers::Hit);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object->name(), "wall");
  EXPECT_FALSE(s.world->raycast(origin, glm::vec3(0), kFar).has_value()) << "no direction, no ray";
}

TEST(PhysicsQueries, LineCastBlockedByADoorUntilItSwingsOpen) {
  PhysicsScene s;
  // An empty pivot at the panel's right edge. The panel is its child and spans x from 0 to 1, so
  // turning the pivot swings it like a door.
  SceneObject& hinge = s.scene().create("hinge");
  hinge.transform().setPosition({1, 1, 3});
  SceneObject& panel = s.build(
      "panel", {0.5f, 1, 3},
      [](SceneObject& o) {
        o.addComponent<engine::BoxCollider>().size = {1, 2, 0.1f};
      },
      &hinge.transform());
  glm::vec3 from{0.5f, 1, 0};
  glm::vec3 to{0.5f, 1, 6};

  std::optional<RaycastHit> hit = s.world->linecast(from, to);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, &panel);
  EXPECT_EQ(hit->collider, panel.getComponent<engine::BoxCollider>());
  // The door is 0.1 thick around z = 3, so its near face is at 2.95.
  EXPECT_NEAR(hit->point.z, 2.95f, 1e-3f);
  EXPECT_FALSE(s.world->linecast(from, {0.5f, 1, 2.9f}).has_value()) << "the segment stops short";

  // After the quarter turn the panel lies along z near x = 1, while the line runs at x = 0.5 and
  // misses it.
  hinge.transform().setRotation(engine::fromEuler({0, 90, 0}));
  EXPECT_TRUE(s.world->linecast(from, to).has_value()) << "casts see the world of the last step";
  s.steps(1);
  EXPECT_FALSE(s.world->linecast(from, to).has_value()) << "the door swung out of the way";
  hinge.transform().setRotation(engine::fromEuler({0, 0, 0}));
  s.world->syncTransforms();
  EXPECT_TRUE(s.world->linecast(from, to).has_value()) << "syncTransforms applies it at once";
}

TEST(PhysicsQueries, RayHitsTheChildColliderOfABody) {
  PhysicsScene s;
  SceneObject& crate = s.build("crate", {0, 1, 0}, [](SceneObject& o) {
    o.addComponent<engine::BoxCollider>().size = {1, 1, 1};
    o.addComponent<engine::RigidBody>().useGravity = false;
  });
  // The lid has a collider but no body of its own, so it becomes part of the crate's body. A hit
  // must still name the lid as object and collider, and the crate only as rigidBody.
  SceneObject& lid = s.build(
      "lid", {0, 1.55f, 0},
      [](SceneObject& o) {
        o.addComponent<engine::BoxCollider>().size = {1, 0.1f, 1};
      },
      &crate.transform());
  std::optional<RaycastHit> hit = s.world->raycast({0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, &lid);
  EXPECT_EQ(hit->collider, lid.getComponent<engine::BoxCollider>());
  EXPECT_EQ(hit->rigidBody, crate.getComponent<engine::RigidBody>());
  // The lid's top is at 1.55 + 0.05 = 1.6; once it is masked out below, the crate's top at 1.5 is
  // next.
  EXPECT_NEAR(hit->distance, 5 - 1.6f, 1e-3f);
  // Changed on a live part with no step before the cast, so the mask has to be tested per part,
  // with its current layer, and not once for the whole body.
  lid.setLayer(7);
  hit = s.world->raycast({0, 5, 0}, {0, -1, 0}, kFar, ~(1u << 7));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, &crate) << "a masked-out part lets the ray on to the next one";
  EXPECT_NEAR(hit->distance, 5 - 1.5f, 1e-3f);
}

}  // namespace
