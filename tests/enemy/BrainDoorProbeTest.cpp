// The door probe: she stops at doors, opens closed ones after 2 s, rattles locked ones and gives
// up on them after 10 s. The fixture's doors keep their tags (the door components that swap
// them come with the door work), so she stays blocked at each for as long as a test runs.

#include <gtest/gtest.h>

#include "tests/enemy/BrainFixture.h"

using brain_fixture::House;

namespace {

// She walks south toward a point behind the door; returns the time the probe first met it.
double approach(House& house, const std::string& door) {
  float x = house.at(door)->position().x;
  house.place({x, 0, -5.5f}, {0, 0, -1});
  house.brain->target = house.goal({x, 0, -11});
  bool met =
      house.runUntil([&] { return house.brain->brekkaSeeDoor || house.brain->brekkaSeeLockedDoor; }, 2.0);
  EXPECT_TRUE(met) << door;
  return house.now();
}

struct ClosedCase {
  const char* name;
  const char* door;
  const char* openClip;
  bool teddy;       // carrying the teddy she keeps her speed at the door
  float holdSpeed;  // agent speed while she waits
  float walkOn;     // agent speed once the door is opened
};

void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }

class ClosedDoor : public testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedDoor, SheWaitsTwoSecondsAndOpensIt) {
  const ClosedCase& c = GetParam();
  House house;
  if (c.teddy) {
    house.at("Player")->setPosition({house.at(c.door)->position().x, 1, -11});
    house.brain->playerHaveTeddy = true;
  }
  double met = approach(house, c.door);
  house.run(1.0);
  EXPECT_FLOAT_EQ(house.agent().speed, c.holdSpeed);
  EXPECT_FALSE(house.clipsOf(c.door).isPlaying(c.openClip));
  if (!c.teddy) {
    EXPECT_EQ(house.agent().velocity(), glm::vec3(0.0f));
    EXPECT_TRUE(house.clips().isPlaying("idle"));
  }
  ASSERT_TRUE(house.runUntil([&] { return house.clipsOf(c.door).isPlaying(c.openClip); }, 1.5));
  EXPECT_NEAR(house.now() - met, 2.0, 0.03);
  EXPECT_FLOAT_EQ(house.agent().speed, c.walkOn);
  EXPECT_FLOAT_EQ(house.brain->seeClosedDoorTimer, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Doors, ClosedDoor,
                         testing::Values(ClosedCase{"Inner", "InnerDoor", "InnerdoorOpen", false, 0.0f, 1.2f},
                                         ClosedCase{"Small", "SmallDoor", "SmallDoorOpen", false, 0.0f, 1.2f},
                                         ClosedCase{"InnerWithTeddy", "InnerDoor", "InnerdoorOpen", true,
                                                    4.3f, 4.3f}));

struct LockedCase {
  const char* name;
  const char* door;
  bool opensAtFour;
};

void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.name; }

class LockedDoor : public testing::TestWithParam<LockedCase> {};

// Rattle while the door timer is 2 s or less, walk on from 4 s (the inner door is opened, the
// steel one is not), give up at 10 s and ignore locked doors until the probe is free.
TEST_P(LockedDoor, RattleWalkOnAndGiveUp) {
  const LockedCase& c = GetParam();
  House house;
  house.brain->brekkaHearObject = true;
  house.noiseAt({house.at(c.door)->position().x, 0, -11});
  double met = approach(house, c.door);
  engine::ClipPlayer& door = house.clipsOf(c.door);
  house.run(1.5);
  EXPECT_TRUE(door.isPlaying("InnerdoorLocked"));
  EXPECT_FLOAT_EQ(house.agent().speed, 0.0f);
  // The last rattle starts at 2 s and lasts 0.5 s; none follows until she walks on.
  house.run(met + 2.6 - house.now());
  bool rattled = house.runUntil([&] { return door.isPlaying("InnerdoorLocked") || house.now() > met + 3.95; }, 2.0);
  EXPECT_TRUE(rattled);
  EXPECT_GT(house.now(), met + 3.95) << "a rattle after 2 s";
  EXPECT_FLOAT_EQ(house.agent().speed, 0.0f);
  house.run(met + 4.03 - house.now());
  EXPECT_EQ(door.isPlaying("InnerdoorOpen"), c.opensAtFour);
  EXPECT_FLOAT_EQ(house.agent().speed, 1.2f) << "at a door the noise does not set her pace";

  ASSERT_TRUE(house.runUntil([&] { return house.brain->stopSeeLockedDoor; }, 6.5));
  EXPECT_NEAR(house.now() - met, 10.0, 0.03);
  EXPECT_FALSE(house.brain->brekkaSeeLockedDoor);
  EXPECT_FALSE(house.brain->brekkaHearObject) << "she gives up the noise too";
  EXPECT_NE(house.brain->target->object().name(), "TempNavObjects(Clone)");
  EXPECT_EQ(house.find("TempNavObjects(Clone)"), nullptr);
  house.run(0.2);
  EXPECT_FLOAT_EQ(house.brain->seeClosedDoorTimer, 0.0f) << "locked doors are ignored now";
  ASSERT_TRUE(house.runUntil([&] { return !house.brain->stopSeeLockedDoor; }, 8.0))
      << "until the probe is free";
}

INSTANTIATE_TEST_SUITE_P(Doors, LockedDoor,
                         testing::Values(LockedCase{"Inner", "LockedDoor", true},
                                         LockedCase{"Steel", "SteelDoor", false}));

// The barred sauna door: she stands 4 s, walks on, gives up at 10 s and tries again at once.
TEST(BarredSaunaDoor, SheGivesUpEveryTenSecondsAndTriesAgain) {
  House house;
  double met = approach(house, "BastuDoor");
  house.run(3.9);
  EXPECT_FLOAT_EQ(house.agent().speed, 0.0f);
  EXPECT_TRUE(house.clips().isPlaying("idle"));
  EXPECT_FALSE(house.clipsOf("BastuDoor").isPlaying("InnerdoorLocked")) << "no rattle";
  house.run(met + 4.03 - house.now());
  EXPECT_FLOAT_EQ(house.agent().speed, 1.2f);
  ASSERT_TRUE(house.runUntil([&] { return !house.brain->brekkaSeeLockedDoor; }, 6.5));
  EXPECT_NEAR(house.now() - met, 10.0, 0.03);
  EXPECT_FALSE(house.brain->stopSeeLockedDoor);
  house.driver.step();
  EXPECT_TRUE(house.brain->brekkaSeeLockedDoor) << "the next step she stands at it again";
  EXPECT_NEAR(house.brain->seeClosedDoorTimer, 0.02f, 1e-4f);
}

// The wardrobe: following a player who hid in it unseen, she opens it after 2 s.
TEST(Wardrobe, SheOpensItOnAHiddenPlayerSheFollows) {
  House house;
  house.at("Player")->setPosition({house.at("Wardrobe")->position().x, 1, -11});
  house.brain->brekkaIsFollow = house.brain->huntPlayer = true;
  house.brain->playerHiding = true;
  double met = approach(house, "Wardrobe");
  house.run(1.0);
  EXPECT_FLOAT_EQ(house.agent().speed, 0.0f);
  EXPECT_TRUE(house.brain->seePlayerTimer);
  ASSERT_TRUE(house.runUntil([&] { return house.clipsOf("Wardrobe").isPlaying("Garde1Open"); }, 1.5));
  EXPECT_NEAR(house.now() - met, 2.0, 0.03);
  EXPECT_FLOAT_EQ(house.agent().speed, 4.3f);
}

TEST(Wardrobe, WithoutAHiddenPlayerSheLeavesItShut) {
  House house;
  house.brain->brekkaIsFollow = house.brain->huntPlayer = true;
  house.at("Player")->setPosition({house.at("Wardrobe")->position().x, 1, -11});
  approach(house, "Wardrobe");
  house.run(3.0);
  EXPECT_FALSE(house.clipsOf("Wardrobe").isPlaying("Garde1Open"));
  EXPECT_FLOAT_EQ(house.brain->seeClosedDoorTimer, 0.0f);
}

}  // namespace
