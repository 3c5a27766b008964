// The ground floor of the shipped house against its plan (docs/house.md): every named object at
// its place with its tag, every door and drawer piece swinging or sliding into the room with its
// collider, the cellar stairwell open through the slab, and Brekka's ways through the floor.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/app/ShippedGame.h"

namespace {

class GroundFloor : public shipped_game::ShippedHouse {};

constexpr float kAnyHeight = NAN;

struct Placed {
  const char* name;
  const char* tag;
  glm::vec3 at;      // world position of the object's origin; y NaN: any height
  float tolerance;   // metres, in each axis
};

// Where the plan puts each named object (its rooms table, Doors, Hiding places, Locks, Items).
const std::vector<Placed> kPlan = {
    // Guest bedroom, hall and kitchen drawers; their state tags ride the child "Door".
    {"Loda3", "Untagged", {7.3f, 1.15f, 0.85f}, 0.05f},
    {"Loda4", "Untagged", {7.3f, 0.72f, 0.85f}, 0.05f},
    {"Loda5", "Untagged", {7.3f, 0.29f, 0.85f}, 0.05f},
    {"Loda9", "Untagged", {29.1f, 1.15f, 11.2f}, 0.05f},
    {"Loda10", "Untagged", {29.1f, 0.72f, 11.2f}, 0.05f},
    {"Loda1", "Untagged", {6.8f, 0.93f, 19.05f}, 0.05f},
    {"Loda2", "Untagged", {6.8f, 0.6f, 19.05f}, 0.05f},
    {"Screwdriver", "screwdriver", {6.8f, 0.5f, 19.25f}, 0.25f},
    // Kitchen.
    {"KylDoor", "Untagged", {0.92f, 0.05f, 12.7f}, 0.05f},
    {"MicroDoor", "microdoor", {7.35f, kAnyHeight, 19.3f}, 0.05f},
    {"MicroSparks", "Untagged", {7.65f, kAnyHeight, 19.45f}, 0.3f},
    {"Melon", "melon", {5.0f, 1.4f, 15.9f}, 1.0f},
    {"keyPlace1", "hanglockkey", {2.5f, 2.35f, 12.3f}, 0.8f},
    {"KitchenWindow", "Untagged", {3.5f, 2.2f, 20.0f}, 0.01f},
    {"CrawlHole", "Untagged", {11.0f, 1.0f, 17.7f}, 0.01f},
    {"CrawlHoleNavBlock", "Untagged", {11.0f, 1.0f, 17.7f}, 0.01f},
    // Living room.
    {"Tavla", "tavelbitar", {9.12f, 2.5f, 4.0f}, 0.05f},
    {"Bokhylla", "Untagged", {13.5f, 0.0f, 0.4f}, 0.05f},
    {"Tavelspak", "tavelspak", {14.5f, kAnyHeight, 0.2f}, 1.5f},
    {"Vas", "vas", {9.45f, 1.56f, 3.0f}, 0.1f},
    {"Vas2", "vas2", {9.45f, 1.56f, 5.0f}, 0.1f},
    {"Kugg1", "kugg1", {10.3f, kAnyHeight, 0.8f}, 0.2f},
    // Dining room and back room.
    {"padlockCodePL1", "dpadlockCode", {16.0f, 1.21f, 16.5f}, 1.2f},
    {"battery4", "battery", {28.5f, kAnyHeight, 16.0f}, 3.5f},
    {"dunkPlace1", "Untagged", {28.5f, 0.0f, 16.0f}, 3.5f},
    {"Door4", "Untagged", {31.85f, 0.0f, 13.4f}, 0.01f},
    // Hall: the exit door's locks and lamps, the house cable, the cupboard under the stairs.
    {"ExitDoor", "exitdoor", {27.0f, kAnyHeight, 0.0f}, 0.05f},
    {"Planka1", "planka", {27.0f, kAnyHeight, 0.2f}, 0.1f},
    {"Planka2", "planka", {27.0f, kAnyHeight, 0.2f}, 0.1f},
    {"Bom", "Untagged", {27.0f, kAnyHeight, 0.3f}, 0.1f},
    {"HangLock", "hanglock", {27.0f, kAnyHeight, 0.35f}, 0.5f},
    {"ExtraLock", "Untagged", {27.0f, kAnyHeight, 0.2f}, 1.0f},
    {"DPadlock", "dpadlock", {27.0f, kAnyHeight, 0.2f}, 1.0f},
    {"DdoorLock", "Untagged", {27.0f, kAnyHeight, 0.2f}, 1.0f},
    {"ExtraLockHard", "Untagged", {27.0f, kAnyHeight, 0.2f}, 1.6f},
    {"BatteryHolder", "batteryholder", {27.0f, kAnyHeight, 0.2f}, 1.6f},
    {"BatterySpak", "Untagged", {27.0f, kAnyHeight, 0.2f}, 1.6f},
    {"BatteryOnPlace", "Untagged", {27.0f, kAnyHeight, 0.2f}, 1.6f},
    {"ExtraLockExtreme", "Untagged", {27.0f, kAnyHeight, 0.2f}, 1.8f},
    {"LockMotor", "lockmotor", {27.0f, kAnyHeight, 0.2f}, 1.8f},
    {"ExtremeLockOn", "Untagged", {27.0f, kAnyHeight, 0.2f}, 1.8f},
    {"ExtremeLockOff", "Untagged", {27.0f, kAnyHeight, 0.2f}, 1.8f},
    {"LampaDoor1", "Untagged", {26.3f, kAnyHeight, 0.2f}, 0.1f},
    {"LampaDoor2", "Untagged", {27.7f, kAnyHeight, 0.2f}, 0.1f},
    {"Bluekabel", "bluekabel", {24.0f, kAnyHeight, 0.25f}, 0.15f},
    {"UnderStairsHiding", "Untagged", {30.93f, kAnyHeight, 8.0f}, 1.2f},
    {"VitrinDoor3", "Untagged", {21.66f, 1.0f, 0.54f}, 0.05f},
    {"VitrinDoor4", "Untagged", {21.66f, 1.0f, 2.26f}, 0.05f},
    {"VitrinDoor1", "Untagged", {20.34f, 1.0f, 2.16f}, 0.05f},
    {"VitrinDoor2", "Untagged", {20.34f, 1.0f, 0.44f}, 0.05f},
};

TEST_F(GroundFloor, EveryNamedObjectOfTheGroundFloorStandsAtItsPlaceWithItsTag) {
  for (const Placed& p : kPlan) {
    SCOPED_TRACE(p.name);
    engine::SceneObject* object = any(p.name);
    ASSERT_NE(object, nullptr) << "missing";
    EXPECT_EQ(object->tag(), p.tag);
    const glm::vec3 at = object->transform().position();
    EXPECT_NEAR(at.x, p.at.x, p.tolerance);
    EXPECT_NEAR(at.z, p.at.z, p.tolerance);
    if (!std::isnan(p.at.y)) {
      EXPECT_NEAR(at.y, p.at.y, p.tolerance);
    }
  }
  engine::SceneObject* casement = any("KitchenWindow")->findChild("Window");
  ASSERT_NE(casement, nullptr);
  EXPECT_EQ(casement->tag(), "window");
}

// Items the set-up of the exit door or a random place shows later, and the extra locks, start
// hidden; what the player may take now is shown.
TEST_F(GroundFloor, HiddenUntilTheirSetUpShowsThem) {
  for (const char* name : {"keyPlace1", "padlockCodePL1", "battery4", "dunkPlace1", "ExtraLock", "ExtraLockHard",
                           "ExtraLockExtreme", "MicroSparks", "ExtremeLockOff", "BatteryOnPlace", "tb1Ram", "tb4Ram"}) {
    ASSERT_NE(any(name), nullptr) << name;
    EXPECT_FALSE(any(name)->activeSelf()) << name;
  }
  for (const char* name : {"Melon", "Vas", "Vas2", "Kugg1", "Screwdriver", "Bluekabel", "HangLock", "ExtremeLockOn"}) {
    ASSERT_NE(any(name), nullptr) << name;
    EXPECT_TRUE(any(name)->activeSelf()) << name;
  }
}

struct DoorPiece {
  const char* piece;
  const char* tag;  // the state tag of its "Door" at the start
  const char* open;
  const char* close;
};

// The Doors table: each piece's state tag and its open and close clips.
const std::vector<DoorPiece> kDoorPieces = {
    {"Loda1", "loda1Closed", "Loda1Open", "Loda1Close"},
    {"Loda2", "loda1Closed", "Loda1Open", "Loda1Close"},
    {"Loda3", "loda2Closed", "Loda2Open", "Loda2Close"},
    {"Loda4", "loda2Closed", "Loda2Open", "Loda2Close"},
    {"Loda5", "loda2Closed", "Loda2Open", "Loda2Close"},
    {"Loda9", "loda2Closed", "Loda2Open", "Loda2Close"},
    {"Loda10", "loda2Closed", "Loda2Open", "Loda2Close"},
    {"KylDoor", "kylClosed", "KylOpen", "KylClose"},
    {"KitchenDoor1", "kitchenDoor1Closed", "KitchenDoor1Open", "KitchenDoor1Close"},
    {"KitchenDoor2", "kitchenDoor1Closed", "KitchenDoor1Open", "KitchenDoor1Close"},
    {"KitchenDoor3", "kitchenDoor1Closed", "KitchenDoor1Open", "KitchenDoor1Close"},
    {"KitchenDoor4", "kitchenDoor1Closed", "KitchenDoor1Open", "KitchenDoor1Close"},
    {"KitchenDoor5", "kitchenDoor2Closed", "KitchenDoor2Open", "KitchenDoor2Close"},
    {"KitchenDoor6", "kitchenDoor2Closed", "KitchenDoor2Open", "KitchenDoor2Close"},
    {"VitrinDoor1", "vitrindoorVRLclosed", "VitrindoorVRLOpen", "VitrindoorVRLClose"},
    {"VitrinDoor2", "vitrindoorVRRclosed", "VitrindoorVRROpen", "VitrindoorVRRClose"},
    {"VitrinDoor3", "vitrindoorLclosed", "VitrindoorHallLOpen", "VitrindoorHallLClose"},
    {"VitrinDoor4", "vitrindoorRclosed", "VitrindoorHallOpen", "VitrindoorHallClose"},
};

// Where the door's collider is, in the world.
glm::vec3 colliderCentre(const engine::SceneObject& door) {
  return door.transform().transformPoint(door.getComponent<engine::Collider>()->center);
}

// Opened, each door or drawer comes out into the room (toward its piece's front, local -z),
// its collider with it where the physics world sees it; closed again, it is back where it was.
TEST_F(GroundFloor, DoorAndDrawerPiecesOpenIntoTheRoomWithTheirColliders) {
  auto& physics = *engine().system<engine::PhysicsWorld>();
  for (const DoorPiece& d : kDoorPieces) {
    SCOPED_TRACE(d.piece);
    engine::SceneObject* piece = any(d.piece);
    ASSERT_NE(piece, nullptr);
    engine::SceneObject* door = piece->findChild("Door");
    ASSERT_NE(door, nullptr) << "no child Door";
    EXPECT_EQ(door->tag(), d.tag);
    auto* clips = door->getComponent<engine::ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    ASSERT_NE(door->getComponent<engine::Collider>(), nullptr);
    const glm::vec3 shut = colliderCentre(*door);

    ASSERT_TRUE(clips->play(d.open));
    run(1.2);
    const glm::vec3 open = colliderCentre(*door);
    const glm::vec3 roomward = -piece->transform().forward();
    EXPECT_GT(glm::dot(open - shut, roomward), 0.2f) << "it opens into its cabinet or not at all";
    // Seen from above, the open door or drawer is where the physics world has it now.
    auto hit = physics.raycast({open.x, 4.7f, open.z}, {0, -1, 0}, 6.0f, engine::kAllLayers, engine::QueryTriggers::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, door) << "the ray met " << hit->object->name();

    ASSERT_TRUE(clips->play(d.close));
    run(1.2);
    EXPECT_LT(glm::distance(colliderCentre(*door), shut), 0.01f);
  }
}

// The cellar stairwell: open through the ground slab over the flight (x 30 .. 32, z 13.4 ..
// 19.6), walled along x 30 from the slab's underside up, behind the cellar door, shut until it
// is opened; the floor goes on to the door.
TEST_F(GroundFloor, TheCellarStairsHaveHeadroomThroughTheSlabBehindTheCellarDoor) {
  auto& physics = *engine().system<engine::PhysicsWorld>();
  auto groundAt = [&](float x, float z) {
    auto hit = physics.raycast({x, 3.0f, z}, {0, -1, 0}, 3.3f, engine::kAllLayers, engine::QueryTriggers::Ignore);
    return hit.has_value() && hit->object->compareTag("golv") && std::abs(hit->point.y) < 0.01f;
  };
  for (float z : {13.6f, 16.0f, 19.4f}) {
    EXPECT_FALSE(groundAt(30.3f, z)) << "slab over the stairs at z " << z;
    EXPECT_FALSE(groundAt(31.7f, z)) << "slab over the stairs at z " << z;
  }
  EXPECT_TRUE(groundAt(31.0f, 12.8f)) << "the landing before the cellar door";
  EXPECT_TRUE(groundAt(29.8f, 16.0f)) << "the back room beside the stairwell";
  EXPECT_TRUE(groundAt(31.0f, 19.8f)) << "the slab's strip under the north wall";

  for (float y : {-0.3f, 1.0f, 4.5f}) {
    auto wall = physics.raycast({28.5f, y, 16.0f}, {1, 0, 0}, 3.0f, engine::kAllLayers, engine::QueryTriggers::Ignore);
    ASSERT_TRUE(wall.has_value()) << "no stairwell wall at y " << y;
    EXPECT_NEAR(wall->point.x, 29.9f, 0.01f);
  }
  engine::SceneObject* door = any("Door4")->findChild("Door");
  auto through = [&] {
    return physics.raycast({30.95f, 1.5f, 12.5f}, {0, 0, 1}, 1.5f, engine::kAllLayers, engine::QueryTriggers::Ignore);
  };
  EXPECT_EQ(door->tag(), "innerdoorClosed");
  auto shut = through();
  ASSERT_TRUE(shut.has_value()) << "the cellar doorway stands open at rest";
  EXPECT_EQ(shut->object, door);
  ASSERT_TRUE(door->getComponent<engine::ClipPlayer>()->play("InnerdoorOpen"));
  run(1.2);
  EXPECT_EQ(door->tag(), "innerdoorOpen");
  auto open = through();
  EXPECT_FALSE(open.has_value()) << "the opened cellar doorway is shut by " << open->object->name();
}

// Brekka walks the whole floor among the new furniture, and never through the crawl hole.
TEST_F(GroundFloor, BrekkaFindsHerWayToEveryRoomButNotThroughTheCrawlHole) {
  auto& nav = *engine().system<engine::NavigationWorld>();
  const glm::vec3 hall{25.0f, 0.0f, 10.0f};  // Nav7
  struct Spot {
    const char* where;
    glm::vec3 at;
  };
  for (const Spot& s : {Spot{"guest bedroom, by the chest", {7.3f, 0, 1.9f}}, Spot{"kitchen, at the counter", {6.8f, 0, 18.2f}},
                        Spot{"kitchen, by the fridge", {2.0f, 0, 13.2f}}, Spot{"living room, at the fireplace", {10.7f, 0, 4.0f}},
                        Spot{"living room, at the glass cabinet", {19.5f, 0, 1.3f}}, Spot{"hall, by the coat cupboard", {24.1f, 0, 1.6f}},
                        Spot{"back room, before the cellar door", {31.0f, 0, 12.8f}}, Spot{"dining room", {13.0f, 0, 17.7f}}}) {
    engine::NavPath path = nav.findPath(s.at, hall);
    EXPECT_EQ(path.status, engine::NavPathStatus::Complete) << s.where;
  }
  // Through the hole it would be 4 m; her way goes round by the corridor.
  engine::NavPath round = nav.findPath({13.0f, 0, 17.7f}, {9.0f, 0, 17.7f});
  ASSERT_EQ(round.status, engine::NavPathStatus::Complete);
  EXPECT_GT(round.length(), 10.0f);
}

}  // namespace
