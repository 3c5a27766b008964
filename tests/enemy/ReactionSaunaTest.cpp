// The sauna: her heat and door timers by heater and bar, the room's volume and the steam
// switches. She is held still (as while a catch runs) so her door probe leaves the sauna door to
// the timers; the timers run in the same physics step either way.

#include <gtest/gtest.h>

#include "enemy/BastuTrigger.h"
#include "enemy/TriggerBastu.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "tests/enemy/ReactionFixture.h"
#include "tests/support/JournalTexts.h"

namespace {

using reaction_fixture::Reactions;

struct Sauna : Reactions {
  Sauna(bool heaterOn, bool barDown) {
    auto& b = real();
    b.playerGetCaught = true;
    b.bastuswitchOn = heaterOn;
    b.bastuBomNere = barDown;
    b.brekkaInBastu = true;
    b.bastuDoorCarv->carve = true;
    door = find("BastuDoor");
  }
  engine::SceneObject* door = nullptr;
};

TEST(ReactionSauna, HeaterOnAndBarDownKillHerAfterFifteenSeconds) {
  Sauna sauna(true, true);
  auto& b = sauna.real();
  double start = sauna.now();
  testing_support::journalTexts(sauna.driver.engine());
  ASSERT_TRUE(sauna.runUntil([&] { return b.bastuKilled; }, 16.0));
  EXPECT_NEAR(sauna.now() - start, 15.0, 0.03);
  std::vector<std::string> lines = testing_support::journalTexts(sauna.driver.engine());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"brekka knocked down, sauna", "brekka mode down sauna"}));
  EXPECT_FALSE(b.brekkaInBastu);
  EXPECT_FALSE(b.bastuTimeOff) << "the door timer (20) does not fire first";
  EXPECT_EQ(sauna.door->tag(), "bastudoorLocked");
  double died = sauna.now();
  ASSERT_TRUE(sauna.runUntil([&] { return sauna.find("BrekkaRagdoll(Clone)") != nullptr; }, 4.0));
  EXPECT_NEAR(sauna.now() - died, 3.0, 0.021);
}

TEST(ReactionSauna, HeaterOffAndBarDownTheDoorGivesWayThenOpens) {
  Sauna sauna(false, true);
  auto& b = sauna.real();
  double start = sauna.now();
  ASSERT_TRUE(sauna.runUntil([&] { return b.bastuTimeOff; }, 21.0));
  EXPECT_NEAR(sauna.now() - start, 20.0, 0.03);
  EXPECT_EQ(sauna.door->tag(), "innerdoorLocked");
  EXPECT_FALSE(b.bastuDoorCarv->carve);
  EXPECT_TRUE(b.StartbastuSafeTimer);
  EXPECT_FALSE(b.bastuKilled);
  double gaveWay = sauna.now();
  ASSERT_TRUE(sauna.runUntil([&] { return sauna.clipsOf("BastuDoor").isPlaying("InnerdoorOpen"); }, 31.0));
  EXPECT_NEAR(sauna.now() - gaveWay, 30.0, 0.05);
  EXPECT_FALSE(b.StartbastuSafeTimer);
}

struct IdleCase {
  const char* name;
  bool heaterOn;
  bool barDown;
};

class ReactionSaunaIdle : public ::testing::TestWithParam<IdleCase> {};

// With the bar up nothing counts down (the heater off holds the door timer at 20).
TEST_P(ReactionSaunaIdle, NothingCounts) {
  const IdleCase& c = GetParam();
  Sauna sauna(c.heaterOn, c.barDown);
  auto& b = sauna.real();
  b.bastuDoorTimer = 12.0f;
  sauna.run(25.0);
  EXPECT_FALSE(b.bastuKilled);
  EXPECT_FALSE(b.bastuTimeOff);
  EXPECT_EQ(b.bastuTimer, 15.0f);
  EXPECT_EQ(b.bastuDoorTimer, c.heaterOn ? 12.0f : 20.0f);
  EXPECT_EQ(sauna.door->tag(), "bastudoorLocked");
}

INSTANTIATE_TEST_SUITE_P(BarUp, ReactionSaunaIdle,
                         ::testing::Values(IdleCase{"HeaterOn", true, false}, IdleCase{"HeaterOff", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReactionSauna, AHeaterSwitchedOffAndOnLetsTheDoorGiveWayFirst) {
  Sauna sauna(false, true);
  auto& b = sauna.real();
  b.bastuTimer = 20.0f;  // what the heater switch writes when it is switched off
  sauna.run(5.0);        // the door timer runs down to 15
  b.bastuswitchOn = true;
  sauna.run(14.9);
  EXPECT_FALSE(b.bastuTimeOff);
  sauna.run(0.2);
  EXPECT_TRUE(b.bastuTimeOff) << "the door gives way 15 s after the heater came back on";
  EXPECT_EQ(sauna.door->tag(), "innerdoorLocked");
  EXPECT_FALSE(b.StartbastuSafeTimer) << "the release timer is for a cold sauna";
  EXPECT_FALSE(b.bastuKilled);
  sauna.run(4.7);
  EXPECT_FALSE(b.bastuKilled);
  sauna.run(0.2);
  EXPECT_TRUE(b.bastuKilled) << "20 s of heat instead of 15";
}

// The sauna's volume, a box 4 m across round the spot where Brekka stands.
struct Room : Reactions {
  Room() {
    her = find("BrekkaParent");
    volume = &object("BastuVolume", her->transform().position() + glm::vec3(0, 1, 0));
    auto& box = volume->addComponent<engine::BoxCollider>();
    box.size = glm::vec3(4.0f);
    box.isTrigger = true;
    trigger = &volume->addComponent<brekka::BastuTrigger>();
    trigger->brekka = her;
  }
  /// Brekka put `offset` from the spot under the volume's middle where she stood.
  void place(glm::vec3 offset) { her->transform().setPosition(volume->transform().position() + offset - glm::vec3(0, 1, 0)); }
  engine::SceneObject* her = nullptr;
  engine::SceneObject* volume = nullptr;
  brekka::BastuTrigger* trigger = nullptr;
};

TEST(ReactionSaunaRoom, EnteringMarksWhoIsInside) {
  Room room;
  auto& b = room.real();
  room.trigger->onTriggerEnter(*room.find("Player"));
  EXPECT_TRUE(b.playerHiding);
  EXPECT_FALSE(b.brekkaInBastu);
  room.trigger->onTriggerEnter(*room.find("BrekkaParent"));
  EXPECT_TRUE(b.brekkaInBastu);
  room.trigger->onTriggerExit(*room.find("Player"));
  EXPECT_FALSE(b.playerHiding);
}

struct LeaveCase {
  const char* name;
  bool barDown;
  bool stillInside;
};

class ReactionSaunaLeave : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(ReactionSaunaLeave, ResetsBothTimers) {
  const LeaveCase& c = GetParam();
  Room room;
  auto& b = room.real();
  b.brekkaInBastu = true;
  b.bastuBomNere = c.barDown;
  b.bastuTimer = 3.0f;
  b.bastuDoorTimer = 4.0f;
  room.trigger->onTriggerExit(*room.find("BrekkaParent"));
  EXPECT_EQ(b.brekkaInBastu, c.stillInside);
  EXPECT_EQ(b.bastuTimer, 15.0f);
  EXPECT_EQ(b.bastuDoorTimer, 20.0f);
}

// Her reach (a trigger sphere on her own object) touches the volume from outside the sauna; she
// counts as inside only while she stands in it, and walking out within reach is leaving.
TEST(ReactionSaunaRoom, OnlyHerStandingInsideCountsNotHerReach) {
  Room room;
  auto& b = room.real();
  room.place({3.0f, 0, 0});
  room.trigger->onTriggerEnter(*room.her);
  EXPECT_FALSE(b.brekkaInBastu) << "only her reach touches the volume";
  room.place({0.5f, 0, 0});
  room.trigger->onTriggerStay(*room.her);
  EXPECT_TRUE(b.brekkaInBastu) << "she stepped in";
  b.bastuTimer = 3.0f;
  room.place({3.0f, 0, 0});
  room.trigger->onTriggerStay(*room.her);
  EXPECT_FALSE(b.brekkaInBastu) << "she walked out, her reach still touching";
  EXPECT_EQ(b.bastuTimer, 15.0f);
  b.bastuBomNere = true;
  room.place({0, 0, 0});
  room.trigger->onTriggerStay(*room.her);
  room.place({3.0f, 0, 0});
  room.trigger->onTriggerStay(*room.her);
  EXPECT_TRUE(b.brekkaInBastu) << "barred in, she still counts as inside";
}

INSTANTIATE_TEST_SUITE_P(Bar, ReactionSaunaLeave,
                         ::testing::Values(LeaveCase{"Down", true, true}, LeaveCase{"Up", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReactionSaunaSteam, ThePlayerSwitchesTheSteamOnAndOff) {
  Reactions house;
  engine::SceneObject& steam = house.object("BastuSteam");
  steam.setActive(false);
  auto& on = house.object("SteamOn").addComponent<brekka::TriggerBastuOn>();
  auto& off = house.object("SteamOff").addComponent<brekka::TriggerBastuOff>();
  on.bastuSteam = off.bastuSteam = &steam;
  on.onTriggerEnter(*house.find("BrekkaParent"));
  EXPECT_FALSE(steam.activeSelf()) << "only the player switches it";
  on.onTriggerEnter(*house.find("Player"));
  EXPECT_TRUE(steam.activeSelf());
  off.onTriggerEnter(*house.find("Player"));
  EXPECT_FALSE(steam.activeSelf());
}

}  // namespace
