// The flying arrow: a hit on her body knocks her down once, the arrow sinking in and riding her
// until a copy of its template takes its place 2 s later; her volumes and anything else in the
// air let it pass; an arrow older than 2 s does nothing to her; a wall stops it, it sticks there,
// sunk in, and 2 s later the pickable arrow takes its place (the house's falls: it has a body).

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "tests/items/CrossbowFixture.h"

namespace {

using crossbow_fixture::CrossbowRoom;
using crossbow_fixture::kArrowDepth;
using crossbow_fixture::kHerFront;
using crossbow_fixture::kHerRadius;
using engine::SceneObject;

constexpr float kSpeed = 30.0f;

TEST(ArrowHit, AHitOnHerBodyKnocksHerDownOnceAndTheArrowRidesHer) {
  CrossbowRoom room;
  room.brekka->spiderIsDead = room.brekka->playerHaveTeddy = true;
  // A room's volume on the way does not stop it; her proximity volume is not her body.
  room.box("RoomVolume", "Untagged", {0, 1.6f, 3.0f}, {4, 4, 1}, true);
  engine::Ref<SceneObject> arrow = &room.arrowAt(pickup_fixture::kEye, kSpeed);
  ASSERT_TRUE(room.driver.until([&] { return room.brekka->hitByArrow; }, 30));
  const glm::vec3 tip = arrow->transform().position();
  EXPECT_LT(room.fromHerAxis(tip), kHerRadius) << "hit at her body, not as it came into her proximity volume";
  EXPECT_NEAR(room.fromHerAxis(tip), kHerRadius - kArrowDepth, 0.05f) << "sunk in by its depth";
  EXPECT_FALSE(room.brekka->spiderIsDead);
  EXPECT_FALSE(room.brekka->playerHaveTeddy);
  EXPECT_EQ(arrow->parent(), &room.her());
  EXPECT_TRUE(arrow->getComponent<engine::RigidBody>()->isKinematic);
  EXPECT_TRUE(arrow->getComponents<engine::Collider>().empty());
  EXPECT_FALSE(arrow->getComponent<brekka::arrowHit>()->enabled());
  EXPECT_TRUE(arrow->getComponent<brekka::arrowHit>()->noMoreHit);

  // Her capsule and her apron were both met: one hit, one copy.
  room.brekka->hitByArrow = false;
  const glm::vec3 riding = arrow->transform().position();
  room.her().transform().translate({0, 0, 1});
  room.steps(1);
  EXPECT_NEAR(arrow->transform().position().z, riding.z + 1.0f, 1e-4f) << "it rides her";
  room.driver.seconds(brekka::arrowHit::kReplaceAfter - 0.1);
  EXPECT_TRUE(arrow);
  EXPECT_TRUE(room.copies("PickableArrow").empty());
  const glm::vec3 last = arrow->transform().position();
  room.driver.seconds(0.2);
  EXPECT_FALSE(arrow) << "replaced";
  ASSERT_EQ(room.copies("PickableArrow").size(), 1u);
  EXPECT_NEAR(glm::distance(room.copies("PickableArrow").front()->transform().position(), last), 0.0f, 1e-4f);
  EXPECT_FALSE(room.brekka->hitByArrow) << "no second hit";
}

TEST(ArrowHit, AnArrowOlderThanTwoSecondsDoesNothingToHer) {
  struct Case {
    double age;
    bool hits;
  };
  const Case cases[] = {{1.8, true}, {2.1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("fired " + std::to_string(c.age) + " s before it flies at her");
    CrossbowRoom room;
    SceneObject& arrow = room.arrowAt(pickup_fixture::kEye, 0.0f);
    room.driver.seconds(c.age);
    arrow.getComponent<engine::RigidBody>()->setVelocity({0, 0, kSpeed});
    room.driver.seconds(0.5);
    EXPECT_EQ(room.brekka->hitByArrow, c.hits);
    EXPECT_LT(arrow.transform().position().z, kHerFront + kHerRadius) << "never through her";
  }
}

TEST(ArrowHit, AWallStopsTheArrowItSticksThereSunkInThenThePickableArrowTakesItsPlace) {
  CrossbowRoom room;
  room.scene().destroy(room.her());
  room.physics.setGravity({0, -9.81f, 0});
  const float wallFront = 4.0f;
  room.box("Wall", "Untagged", {0, 1.5f, wallFront + 0.05f}, {6, 4, 0.1f});
  engine::Ref<SceneObject> arrow = &room.arrowAt(pickup_fixture::kEye, kSpeed);
  room.driver.seconds(1.0);
  ASSERT_TRUE(arrow) << "a missed arrow stays";
  const float tip = arrow->transform().position().z;
  EXPECT_GT(tip, wallFront) << "its tip in the wall";
  EXPECT_LT(tip, wallFront + kArrowDepth) << "not through it";
  EXPECT_GT(arrow->transform().position().y, 1.4f) << "stuck where it struck, not fallen";
  EXPECT_TRUE(arrow->getComponent<engine::RigidBody>()->isKinematic);
  EXPECT_TRUE(arrow->getComponent<engine::RigidBody>()->inWorld());
  EXPECT_EQ(arrow->getComponents<engine::Collider>().size(), 2u) << "still a physics object";
  EXPECT_TRUE(room.copies("PickableArrow").empty());
  const glm::vec3 struckAt = arrow->transform().position();
  room.driver.seconds(1.5);
  EXPECT_FALSE(arrow) << "gone 2 s after it struck";
  ASSERT_EQ(room.copies("PickableArrow").size(), 1u) << "an arrow to take again, where it struck";
  EXPECT_NEAR(glm::distance(room.copies("PickableArrow")[0]->transform().position(), struckAt), 0.0f, 1e-4f);
}

}  // namespace
