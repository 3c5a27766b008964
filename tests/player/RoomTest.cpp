// The player's room: the room volumes tell the player's playerRoom, which reads the most recently
// entered volume the player is still in and journals each change to another room.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/houseRoom.h"
#include "player/playerRoom.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/JournalTexts.h"

namespace {

using Lines = std::vector<std::string>;

// Two adjacent rooms on the fixture's floor, the hall west of x 0 and the kitchen east of it;
// past z 5 the floor is in no room.
struct TwoRooms {
  TwoRooms() {
    tracker = &house.player->addComponent<brekka::playerRoom>();
    house.placePlayer({0, 1.4f, 8});
    volume("RoomHall", "hall", {-4, 2, 0});
    volume("RoomKitchen", "kitchen", {4, 2, 0});
    house.untilGrounded();
  }
  void volume(const std::string& name, const std::string& room, glm::vec3 centre) {
    engine::SceneObject& o = house.box(name, "Untagged", centre, {8, 4, 10}, true);
    o.setLayer(10);
    o.addComponent<brekka::houseRoom>().room = room;
  }
  /// Puts the player there and lets two physics steps report what it overlaps.
  void at(float x, float z = 0.0f) {
    house.placePlayer({x, 1.4f, z});
    house.steps(2);
  }
  Lines lines() { return testing_support::journalTexts(house.driver.engine(), "player in "); }

  player_fixture::PlayerHouse house;
  brekka::playerRoom* tracker = nullptr;
};

TEST(PlayerRoom, TheRoomIsTheLastEnteredVolumeThePlayerIsStillIn) {
  TwoRooms rooms;
  EXPECT_TRUE(rooms.lines().empty());
  EXPECT_EQ(rooms.tracker->room(), "");
  rooms.at(-3);
  EXPECT_EQ(rooms.lines(), Lines{"player in hall"});
  rooms.at(0.2f);  // the capsule in both
  EXPECT_EQ(rooms.lines(), Lines{"player in kitchen"});
  rooms.at(-1.0f);  // out of the kitchen, never out of the hall
  EXPECT_EQ(rooms.lines(), Lines{"player in hall"});
  EXPECT_EQ(rooms.tracker->room(), "hall");
  rooms.at(-0.2f);
  EXPECT_EQ(rooms.lines(), Lines{"player in kitchen"}) << "entered again";
  rooms.at(3);
  EXPECT_TRUE(rooms.lines().empty()) << "leaving the hall from the kitchen changes nothing";
  EXPECT_EQ(rooms.tracker->room(), "kitchen");
}

// Switched off in one room and on in the other (hiding, the end of day), the player left the
// first for good; in no room at all the room stays what it was.
TEST(PlayerRoom, OutsideEveryVolumeAndWhileSwitchedOffTheRoomStays) {
  TwoRooms rooms;
  rooms.at(-3);
  EXPECT_EQ(rooms.lines(), Lines{"player in hall"});
  rooms.at(-3, 8);
  EXPECT_TRUE(rooms.lines().empty());
  EXPECT_EQ(rooms.tracker->room(), "hall");
  rooms.at(-3);
  EXPECT_TRUE(rooms.lines().empty()) << "back in the same room";

  rooms.house.player->setActive(false);
  rooms.house.steps(2);
  rooms.house.placePlayer({3, 1.4f, 0});
  rooms.house.player->setActive(true);
  rooms.house.steps(2);
  EXPECT_EQ(rooms.lines(), Lines{"player in kitchen"});
  rooms.at(3, 8);
  EXPECT_TRUE(rooms.lines().empty()) << "the hall was left while the player was switched off";
  EXPECT_EQ(rooms.tracker->room(), "kitchen");
}

}  // namespace
