// The door probe meeting doors that carry their door component: the door she opens turns
// "Untagged" as it swings, which frees her probe, carves its open leaf and stands open a second
// later; a locked inner door rattles a few times, then opens to her with its unlock sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "doors/OpenCloseDoors.h"
#include "engine/nav/NavObstacle.h"
#include "tests/enemy/BrainFixture.h"
#include "tests/support/JournalTexts.h"

using brain_fixture::House;

namespace {

// Gives the fixture's door `name` its component and an obstacle; she then walks at it from the north.
brekka::OpenCloseDoors& realDoor(House& house, const std::string& name) {
  engine::SceneObject& door = *house.find(name);
  auto& obstacle = door.addComponent<engine::NavObstacle>();
  auto& member = door.addComponent<brekka::OpenCloseDoors>();
  member.Innerdoor = &obstacle;
  float x = door.transform().position().x;
  house.place({x, 0, -5.5f}, {0, 0, -1});
  house.brain->target = house.goal({x, 0, -11});
  return member;
}

std::vector<std::string> doorEvents(House& house) {
  std::vector<std::string> events;
  for (std::string& e : testing_support::journalTexts(house.driver.engine()))
    if (e.find("door ") != std::string::npos) events.push_back(e);
  return events;
}

TEST(RealDoors, SheOpensAShutDoorAndWalksOnThroughIt) {
  House house;
  brekka::OpenCloseDoors& door = realDoor(house, "InnerDoor");
  ASSERT_TRUE(house.runUntil([&] { return door.DoorOpen; }, 5.0));
  EXPECT_EQ(door.object().tag(), "Untagged");
  EXPECT_TRUE(door.Innerdoor->carve) << "the open leaf is cut out of her way";
  house.run(0.1);
  EXPECT_FALSE(house.brain->brekkaSeeDoor) << "the swinging door frees her probe";
  EXPECT_FLOAT_EQ(house.agent().speed, 1.2f);
  house.run(1.0);
  EXPECT_EQ(door.object().tag(), "innerdoorOpen");
  EXPECT_EQ(doorEvents(house), (std::vector<std::string>{"brekka opens door InnerDoor", "door InnerDoor opened"}));
}

TEST(RealDoors, ALockedDoorRattlesUntilSheOpensItAtFourSeconds) {
  House house;
  brekka::OpenCloseDoors& door = realDoor(house, "LockedDoor");
  ASSERT_TRUE(house.runUntil([&] { return house.brain->brekkaSeeLockedDoor; }, 2.0));
  const double met = house.now();
  ASSERT_TRUE(house.runUntil([&] { return door.DoorOpen; }, 5.0));
  EXPECT_NEAR(house.now() - met, 4.0, 0.05);
  house.run(1.1);
  EXPECT_EQ(door.object().tag(), "innerdoorOpen");
  EXPECT_FALSE(house.brain->stopSeeLockedDoor) << "an opened door is not given up";
  const std::vector<std::string> events = doorEvents(house);
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events.front(), "brekka rattles door LockedDoor");
  EXPECT_EQ(std::count(events.begin(), events.end(), "door LockedDoor locked"), 2)
      << "a rattle a second while the 2 s of rattling last";
  EXPECT_EQ(events[events.size() - 2], "brekka opens door LockedDoor");
  EXPECT_EQ(events.back(), "door LockedDoor opened");
}

// The door timer counts the time at one door: the locked door she opened at 4 s does not make
// the next door open the moment she meets it.
TEST(RealDoors, TheNextDoorAfterALockedOneHasItsOwnTwoSeconds) {
  House house;
  brekka::OpenCloseDoors& locked = realDoor(house, "LockedDoor");
  ASSERT_TRUE(house.runUntil([&] { return locked.DoorOpen; }, 6.0));
  house.run(1.1);
  brekka::OpenCloseDoors& next = realDoor(house, "InnerDoor");
  ASSERT_TRUE(house.runUntil([&] { return house.brain->brekkaSeeDoor; }, 2.0));
  const double met = house.now();
  ASSERT_TRUE(house.runUntil([&] { return next.DoorOpen; }, 3.0));
  EXPECT_NEAR(house.now() - met, 2.0, 0.05);
}

}  // namespace
