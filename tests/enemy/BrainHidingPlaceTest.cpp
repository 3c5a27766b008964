// Hiding places she saw the player enter: under a bed she looks under it and ends the day, at a
// coffin she starts the catch, at the car she only stands by.

#include <gtest/gtest.h>

#include <array>

#include "player/bedEyes.h"
#include "tests/enemy/BrainFixture.h"
#include "tests/support/JournalTexts.h"

using brain_fixture::House;

namespace {

// She hunts the player, who then hides while in view: as the hiding buttons do, the player's
// object goes inactive and the place's flags are set.
void huntThenHide(House& house, glm::vec3 herPosition, void (*hide)(brekka::EnemyAIBrekka&)) {
  house.place(herPosition, {0, 0, 1});
  house.brain->seePlayer = true;
  // Five frames at 50 a second give the brain time to turn the sighting into a hunt; the hiding
  // flags must come after that, or she would not have seen the player hide.
  house.run(0.1);
  // A failed ASSERT returns from this helper only, and the calling test carries on.
  ASSERT_TRUE(house.brain->brekkaIsFollow);
  house.brain->Player->setActive(false);
  hide(*house.brain);
  house.brain->playerNearBrekka = false;
}

// Cosine of the angle between her forward and the direction to the spot, with height left out: 1
// is straight at it, and the 0.999 the tests ask for allows about 2.6 degrees. She must not stand
// exactly on the spot, or the normalized vector is undefined.
float towardSpot(House& house, const std::string& spot) {
  glm::vec3 to = house.at(spot)->position() - house.position();
  return glm::dot(house.brain->transform().forward(), glm::normalize(glm::vec3(to.x, 0, to.z)));
}

// With several bed flags set, the spot she walks to and the spot she faces can differ: beds 1 and
// 3 together send her to Bed3Spot but turn her to Bed1Spot, and the sound and journal text go with
// bed 1.
struct BedCase {
  const char* name;
  void (*hide)(brekka::EnemyAIBrekka&);
  glm::vec3 start;
  const char* walkTo;  // the highest bed number wins
  const char* faces;   // the first set flag wins
  std::array<bool, 3> eyes;
  const char* sound;   // one caught sound per catch
  const char* journaled;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const BedCase& c, std::ostream* os) { *os << c.name; }

class UnderBed : public testing::TestWithParam<BedCase> {};

TEST_P(UnderBed, SheLooksUnderItAfterThreeSecondsAndTheDayEnds) {
  const BedCase& c = GetParam();
  House house;
  huntThenHide(house, c.start, c.hide);
  house.driver.step();
  EXPECT_EQ(house.brain->target, house.at(c.walkTo));
  EXPECT_FALSE(house.brain->seePlayer) << "the bed hides the player from her";

  // timerBed leaving zero marks the start of the check, and the three seconds are measured from
  // this moment, not from when the player hid.
  ASSERT_TRUE(house.runUntil([&] { return house.brain->timerBed > 0.0f; }, 3.0));
  double checking = house.now();
  EXPECT_LT(house.brain->distanceWaypoint, 4.0f);
  house.run(1.0);
  EXPECT_EQ(house.agent().velocity(), glm::vec3(0.0f));
  EXPECT_GT(towardSpot(house, c.faces), 0.999f);
  EXPECT_TRUE(house.brain->optionButton->activeSelf());

  // The result is dropped on purpose: reading here gets the hunt's entries out of the way, so the
  // comparison below sees just those of the look.
  testing_support::journalTexts(house.driver.engine());
  ASSERT_TRUE(house.runUntil([&] { return house.brain->brekkaLookUnderBed; }, 2.5));
  // The tolerance of 0.03 s is one and a half frames of 0.02 s.
  EXPECT_NEAR(house.now() - checking, 3.0, 0.03);
  EXPECT_EQ(testing_support::journalTexts(house.driver.engine()),
            (std::vector<std::string>{c.journaled, "brekka mode look-under-bed"}));
  EXPECT_TRUE(house.clips().isPlaying("lookBed"));
  EXPECT_FALSE(house.brain->optionButton->activeSelf());
  EXPECT_FALSE(house.brain->allBedButtons->activeSelf());
  EXPECT_EQ(house.find("BedCam1")->getComponent<brekka::bedEyes>()->lookAtBrekka, c.eyes[0]);
  EXPECT_EQ(house.find("BedCam2")->getComponent<brekka::bedEyes2>()->lookAtBrekka, c.eyes[1]);
  EXPECT_EQ(house.find("BedCam3")->getComponent<brekka::bedEyes3>()->lookAtBrekka, c.eyes[2]);
  // The extra seconds let the day's end run, and comparing the whole list also fails on a second
  // caught sound or a wrong order.
  house.run(4.0);
  EXPECT_EQ(house.calls, (brain_fixture::Calls{std::string("playerCaught ") + c.sound, "EndDayUnderBed"}));
  EXPECT_FALSE(house.brain->soundPlaying);
  EXPECT_FALSE(house.brain->playerGetCaught) << "no catch by reach";
}

INSTANTIATE_TEST_SUITE_P(
    Beds, UnderBed,
    testing::Values(BedCase{"Bed2",
                            [](brekka::EnemyAIBrekka& b) { b.hidingUnderBed2 = b.playerHidingUnderBed = true; },
                            {-9, 0, 1}, "Bed2Spot", "Bed2Spot", {false, true, false}, "SoundHolder2",
                            "caught under bed 2"},
                    BedCase{"Beds1And3",
                            [](brekka::EnemyAIBrekka& b) {
                              // Bed 2 is left out, so the expected eyes are true, false, true.
                              b.hidingUnderBed1 = b.hidingUnderBed3 = b.playerHidingUnderBed = true;
                            },
                            {5, 0, 4}, "Bed3Spot", "Bed1Spot", {true, false, true}, "SoundHolder1",
                            "caught under bed 1"}));

// A player who leaves the bed before the 3 s are up is not found.
TEST(UnderBedCheck, LeavingInTimeEscapesIt) {
  House house;
  huntThenHide(house, {-9, 0, 1},
               [](brekka::EnemyAIBrekka& b) { b.hidingUnderBed2 = b.playerHidingUnderBed = true; });
  ASSERT_TRUE(house.runUntil([&] { return house.brain->timerBed > 0.0f; }, 3.0));
  house.run(2.5);
  house.brain->hidingUnderBed2 = house.brain->playerHidingUnderBed = false;
  // 2.5 s and 2.0 s make 4.5 s since the check began, well past the 3 s mark at which she would
  // have looked.
  house.run(2.0);
  EXPECT_FALSE(house.brain->brekkaLookUnderBed);
  EXPECT_TRUE(house.calls.empty());
}

// Both coffins share one test body; a case differs in the spot she goes to and the pair of flags
// that hides the player.
struct CoffinCase {
  const char* name;
  const char* spot;
  void (*hide)(brekka::EnemyAIBrekka&);
};

void PrintTo(const CoffinCase& c, std::ostream* os) { *os << c.name; }

class Coffin : public testing::TestWithParam<CoffinCase> {};

TEST_P(Coffin, SheOpensItAfterThreeSecondsInFrontOfIt) {
  const CoffinCase& c = GetParam();
  House house;
  glm::vec3 spot = house.at(c.spot)->position();
  // The player stands 1.5 beyond the spot in z and she starts 7 before it facing +z, so she
  // approaches the coffin head on.
  house.at("Player")->setPosition(spot + glm::vec3(0, 1, 1.5f));
  huntThenHide(house, spot - glm::vec3(0, 0, 7), c.hide);
  ASSERT_TRUE(house.runUntil([&] { return house.brain->timerBed > 0.0f; }, 3.0));
  double checking = house.now();
  EXPECT_EQ(house.brain->target, house.at(c.spot));
  ASSERT_TRUE(house.runUntil([&] { return !house.calls.empty(); }, 3.5));
  EXPECT_NEAR(house.now() - checking, 3.0, 0.03);
  // The recorder notes Playercaught without running the catch, so the playerGetCaught checked
  // below was set by the brain's own code around the call.
  EXPECT_EQ(house.calls, (brain_fixture::Calls{"Playercaught"}));
  EXPECT_FALSE(house.brain->optionButton->activeSelf());
  EXPECT_FALSE(house.brain->allBedButtons->activeSelf());
  EXPECT_TRUE(house.brain->playerGetCaught) << "she holds the player she took from the coffin";
  EXPECT_GT(towardSpot(house, c.spot), 0.999f);
  // Out of the coffin and in her reach, with its flags cleared, the player is not caught again.
  house.brain->hidingInCoffin4 = house.brain->playerHidingInCoffin = false;
  // The flags of both coffins are cleared, whichever the case had set, so the same lines serve
  // both.
  house.brain->hidingInCoffinBY = house.brain->playerHidingInCoffinBackyard = false;
  house.brain->player->object().setActive(true);
  // One up and one ahead puts the player about 1.4 from her, inside the scene's reach of 2.5.
  house.brain->player->setPosition(house.at("BrekkaParent")->position() + glm::vec3(0, 1, 1));
  house.brain->seePlayer = true;
  // The condition never holds, so this runs the full 4 s, 200 frames in which a second catch could
  // show up.
  house.runUntil([] { return false; }, 4.0);
  EXPECT_EQ(house.calls, (brain_fixture::Calls{"Playercaught"})) << "caught a second time";
}

INSTANTIATE_TEST_SUITE_P(Coffins, Coffin,
                         testing::Values(CoffinCase{"House", "CoffinSpot",
                                                    [](brekka::EnemyAIBrekka& b) {
                                                      b.hidingInCoffin4 = b.playerHidingInCoffin = true;
                                                    }},
                                         CoffinCase{"Backyard", "CoffinBYSpot", [](brekka::EnemyAIBrekka& b) {
                                                      b.hidingInCoffinBY = b.playerHidingInCoffinBackyard =
                                                          true;
                                                    }}));

TEST(Car, SheWalksToTheCarAndStandsBy) {
  House house;
  glm::vec3 spot = house.at("CarSpot")->position();
  house.at("Player")->setPosition(spot + glm::vec3(0, 1, 1.0f));
  huntThenHide(house, spot - glm::vec3(0, 0, 6),
               [](brekka::EnemyAIBrekka& b) { b.hidingInCar = b.playerHidingInCar = true; });
  // She starts 6 away and stops at 2, so 4 units at the chase speed of 4.3 take about a second;
  // the rest of the time shows that she stays put and starts nothing.
  house.run(5.0);
  EXPECT_EQ(house.brain->target, house.at("CarSpot"));
  EXPECT_NEAR(glm::distance(house.position(), spot), 2.0f, 0.05f) << "the chase's stopping distance";
  EXPECT_TRUE(house.calls.empty());
  EXPECT_FALSE(house.brain->playerGetCaught);
  EXPECT_TRUE(house.brain->brekkaIsFollow);
}

}  // namespace
