// The kitchen window of the shipped house: a player who walks and jumps at it stays inside (its
// sill, 1.3 m up, is out of a jump's reach, and its casement shuts the opening above it), and
// while a jump swings the leaves open the hole collider shuts the opening instead, so only the
// jump takes the player through.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "player/PlayerWindowController.h"
#include "tests/app/ShippedGame.h"

namespace {

class KitchenWindow : public shipped_game::ShippedHouse {
 protected:
  /// What a line straight through the opening at height `y` and `x` meets first (solid only).
  engine::SceneObject* across(float x, float y) {
    auto hit = engine().system<engine::PhysicsWorld>()->linecast({x, y, 19.5f}, {x, y, 20.5f}, engine::kAllLayers,
                                                                 engine::QueryTriggers::Ignore);
    return hit ? hit->object : nullptr;
  }
};

TEST_F(KitchenWindow, AWalkingJumpingPlayerStaysInside) {
  wakeUp();
  scene().find("BrekkaParent")->setActive(false);
  engine::SceneObject* player = scene().find("Player");
  player->transform().setPosition(scene().find("PlayerInPos")->transform().position());
  player->transform().setLocalEulerAngles({0, 0, 0});
  float highest = 0.0f;
  float farthest = 0.0f;
  for (int jump = 0; jump < 4; ++jump) {
    thumb_->steer({0, 1});  // a tap and a second touch at once: a double tap, a jump
    thumb_->letGo();
    run(0.05);
    thumb_->steer({0, 1});
    runUntil([&] {
      highest = std::max(highest, player->transform().position().y - 1.46f);
      farthest = std::max(farthest, player->transform().position().z);
      return false;
    }, 0.8);
    thumb_->letGo();
    run(0.3);
  }
  EXPECT_GT(highest, 0.3f) << "the player did jump";
  EXPECT_LT(farthest, 19.85f - 0.4f) << "the player never got into the opening";
}

TEST_F(KitchenWindow, TheLeavesShutTheOpeningAndTheHoleColliderWhileTheyStandOpen) {
  engine::SceneObject* hole = any("WindowHoleCollider");
  ASSERT_NE(hole, nullptr);
  for (float x : {2.75f, 3.45f, 3.55f, 4.25f}) {
    for (float y : {1.6f, 2.2f, 2.8f}) {
      engine::SceneObject* met = across(x, y);
      ASSERT_NE(met, nullptr) << x << ", " << y;
      EXPECT_EQ(met->tag(), "window") << met->name() << " at " << x << ", " << y;
    }
  }
  auto* controller = any("WindowController")->getComponent<brekka::PlayerWindowController>();
  controller->jumpOut();
  run(0.8);  // the leaves stand open
  EXPECT_NE(across(2.75f, 2.2f), nullptr);
  EXPECT_EQ(across(2.75f, 2.2f), hole) << "where the left leaf was";
  EXPECT_EQ(across(4.25f, 2.2f), hole) << "where the right leaf was";
  run(1.5);
  EXPECT_FALSE(hole->activeSelf());
  EXPECT_EQ(across(3.45f, 2.2f)->tag(), "window") << "shut again";
}

}  // namespace
