// The knock-down entry: an arrow or a shotgun hit starts her reaction once, and she is down.

#include <gtest/gtest.h>

#include "audio/ChaseMusicFaders.h"
#include "tests/enemy/BrainFixture.h"
#include "tests/support/JournalTexts.h"

using brain_fixture::House;

namespace {

// The two weapons differ in more than the reaction: after the arrow her object is "Untagged",
// after the shotgun it keeps the tag "brekka", and only the arrow plays the arrowHit clip.
struct HitCase {
  const char* name;
  bool arrow;
  const char* reaction;
  const char* tagAfter;
  const char* weapon;  // as the journal names it
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class KnockDown : public testing::TestWithParam<HitCase> {};

TEST_P(KnockDown, StartsTheReactionOnceAndStopsHer) {
  const HitCase& c = GetParam();
  House house;
  house.brain->seePlayer = true;
  // She must be hunting before the hit, otherwise the later check that the hunt is off would prove
  // nothing.
  house.run(0.5);
  ASSERT_TRUE(house.brain->huntPlayer);
  // Reads away the journal entries of the hunt, so the exact comparison below holds only what the
  // hit adds.
  testing_support::journalTexts(house.driver.engine());
  (c.arrow ? house.brain->hitByArrow : house.brain->hitByGun) = true;
  // Fifty frames follow a single raising of the flag; a reaction restarted on a later frame would
  // add entries to both the calls and the journal.
  house.run(1.0);
  EXPECT_EQ(house.calls, (brain_fixture::Calls{c.reaction}));
  EXPECT_EQ(testing_support::journalTexts(house.driver.engine()),
            (std::vector<std::string>{std::string("brekka knocked down, ") + c.weapon,
                                      std::string("brekka mode down ") + c.weapon}))
      << "journaled once";
  EXPECT_EQ(house.find("BrekkaParent")->tag(), c.tagAfter);
  EXPECT_TRUE(house.brain->ragdollSpawn);
  EXPECT_FALSE(house.brain->huntPlayer) << "no hunt while she is down";
  EXPECT_FLOAT_EQ(house.agent().speed, 0.0f);
  EXPECT_EQ(house.agent().velocity(), glm::vec3(0.0f));
  EXPECT_TRUE(house.find("BrekkaHuntMusicHolder")->getComponent<brekka::fadeUpDownBrekkaHunt>()->brekkaDead);
  EXPECT_EQ(house.clips().isPlaying("arrowHit"), c.arrow);
  if (c.arrow) {
    EXPECT_FLOAT_EQ(house.clips().speed("arrowHit"), 0.8f);
  }
}

INSTANTIATE_TEST_SUITE_P(Weapons, KnockDown,
                         testing::Values(HitCase{"Arrow", true, "brekkaHitByArrow", "Untagged", "arrow"},
                                         HitCase{"Shotgun", false, "brekkaHitByGun", "brekka", "shotgun"}));

TEST(Down, SheIgnoresThePlayerInHerVolume) {
  House house;
  // Set before she is placed, so no frame runs with her up and the player beside her.
  house.brain->bastuKilled = true;
  house.place({5, 0, 0}, {0, 0, 1});
  // 1.5 to the side and 1 up is about 1.8 from her position, inside the proximity volume's radius
  // of 3, so her state is what keeps playerNearBrekka false, not the distance.
  house.at("Player")->setPosition({6.5f, 1, 0});
  house.brain->seePlayer = true;
  house.run(1.0);
  EXPECT_FALSE(house.brain->playerNearBrekka);
  EXPECT_FALSE(house.brain->playerGetCaught);
  EXPECT_FALSE(house.brain->brekkaIsFollow);
  // The list being empty rules out a catch as well as a knock-down, since the recorders would have
  // noted either.
  EXPECT_TRUE(house.calls.empty()) << "the sauna starts its own reaction";
}

}  // namespace
