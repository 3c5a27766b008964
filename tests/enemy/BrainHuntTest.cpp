// Sight, the teddy and the car start the hunt; six seconds without sight end it in a search.

#include <gtest/gtest.h>

#include "audio/ChaseMusicFaders.h"
#include "engine/audio/OneShotAudio.h"
#include "engine/render/Renderer.h"
#include "tests/enemy/BrainFixture.h"

using brain_fixture::House;

namespace {

brekka::fadeUpDownBrekkaHunt& huntMusic(House& house) {
  return *house.find("BrekkaHuntMusicHolder")->getComponent<brekka::fadeUpDownBrekkaHunt>();
}

glm::vec4 eyeColour(House& house) {
  return house.find("BrekkaEyes")->getComponent<engine::Renderer>()->drawnMaterial().color;
}

// The state that each way into a hunt must reach: the target is the player's own transform, not a
// marker, and speed, stopping distance and walk clip have the chase's values. EXPECT rather than
// ASSERT lets one run report each value that is off.
void expectHunting(House& house) {
  EXPECT_TRUE(house.brain->huntPlayer);
  EXPECT_TRUE(house.brain->brekkaIsFollow);
  EXPECT_EQ(house.brain->target, house.brain->player);
  EXPECT_FLOAT_EQ(house.agent().speed, 4.3f);
  EXPECT_FLOAT_EQ(house.agent().stoppingDistance, 2.0f);
  EXPECT_FLOAT_EQ(house.clips().speed("Walk"), 2.0f);
}

TEST(Hunt, SightStartsItAndDropsTheNoise) {
  House house;
  house.noiseAt({-3, 0, 8});
  // The noise gets ten frames to itself before the sighting, so sight has to displace a reaction
  // already under way.
  house.run(0.2);
  house.brain->seePlayer = true;
  house.run(0.2);
  expectHunting(house);
  EXPECT_FALSE(house.brain->brekkaHearObject);
  EXPECT_FALSE(house.brain->seePlayerTimer);
}

TEST(Hunt, TheCarStartCountsAsSight) {
  House house;
  house.brain->playerStartCar = true;
  house.run(0.2);
  // The test sets just the car flag; seePlayer has to be raised by the brain itself.
  EXPECT_TRUE(house.brain->seePlayer);
  expectHunting(house);
}

// 6 s without sight end the hunt; the search starts where she stands and lasts 8 s.
TEST(Hunt, SixSecondsWithoutSightStartASearchWhereSheStands) {
  House house;
  house.brain->seePlayer = true;
  house.run(1.0);
  house.brain->seePlayer = false;
  double lost = house.now();
  // Stops 0.1 s short of the limit to show that the hunt still holds; the wait below then catches
  // the frame in which it ends.
  house.run(5.9);
  EXPECT_TRUE(house.brain->brekkaIsFollow) << "she follows the player without sight";
  EXPECT_TRUE(house.brain->seePlayerTimer);
  ASSERT_TRUE(house.runUntil([&] { return !house.brain->brekkaIsFollow; }, 0.5));
  EXPECT_NEAR(house.now() - lost, 6.0, 0.05);
  EXPECT_FALSE(house.brain->huntPlayer);
  EXPECT_TRUE(house.brain->startTimerSearch);
  EXPECT_TRUE(house.brain->BrekkaSearching);

  // A few frames for the search to stop her before her position is taken. The fixture's agent
  // halts at once, so the later comparison can be exact.
  house.run(0.1);
  glm::vec3 searchedAt = house.position();
  EXPECT_FLOAT_EQ(house.agent().speed, 0.0f);
  house.run(1.0);
  EXPECT_EQ(house.position(), searchedAt);
  EXPECT_TRUE(house.clips().isPlaying("Look"));
  ASSERT_TRUE(house.runUntil([&] { return !house.brain->startTimerSearch; }, 7.5));
  // 6 s without sight and 8 s of searching make 14 s from the moment sight was lost.
  EXPECT_NEAR(house.now() - lost, 14.0, 0.05);
  EXPECT_FLOAT_EQ(house.agent().speed, 1.2f);
}

// A bear trap follows 10 s after the search unless she hunts again by then.
TEST(Hunt, HuntingAgainCancelsTheBearTrap) {
  House house;
  house.brain->seePlayer = true;
  house.run(1.0);
  house.brain->seePlayer = false;
  // Just past the 14 s at which the search ends, so the wait for the trap has begun but is far
  // from over.
  house.run(14.1);
  ASSERT_FALSE(house.brain->startTimerSearch);
  house.brain->seePlayer = true;
  // Longer than the 10 s wait, so a trap that was not cancelled would have been dropped by now.
  house.run(11.0);
  EXPECT_EQ(house.find("BearTrap(Clone)"), nullptr);
  EXPECT_FALSE(house.brain->droppingBeartrap);
}

// laughsAtHerPosition expects a one-shot sound object in the scene, otherwise the BrekkaVoice
// source must be playing. It takes both the prison and the closed door: a player in the cell with
// the door open still gets the ordinary voice.
struct VoiceCase {
  const char* name;
  bool inPrison;
  bool prisonDoorClosed;
  bool laughsAtHerPosition;
};

void PrintTo(const VoiceCase& c, std::ostream* os) { *os << c.name; }

class SearchEnd : public testing::TestWithParam<VoiceCase> {};

// Her voice at the end of a search: her cackle at a shut-in prisoner, else a laugh.
TEST_P(SearchEnd, Voice) {
  const VoiceCase& c = GetParam();
  House house;
  house.brain->playerInPrison = c.inPrison;
  house.brain->prisondoorClosed = c.prisonDoorClosed;
  // The search is started directly through its two flags, without a hunt before it, so its 8 s
  // count from here.
  house.brain->startTimerSearch = house.brain->BrekkaSearching = true;
  house.run(7.9);
  // At 7.9 s the search still runs and no one-shot may exist; the next 0.2 s carry it past 8 s.
  EXPECT_EQ(house.find(std::string(engine::kOneShotObjectName)), nullptr);
  house.run(0.2);
  ASSERT_FALSE(house.brain->startTimerSearch);
  bool voice = house.find("BrekkaVoice")->getComponent<engine::AudioSource>()->isPlaying();
  bool oneShot = house.find(std::string(engine::kOneShotObjectName)) != nullptr;
  EXPECT_EQ(oneShot, c.laughsAtHerPosition);
  EXPECT_EQ(voice, !c.laughsAtHerPosition);
}

INSTANTIATE_TEST_SUITE_P(Prison, SearchEnd,
                         testing::Values(VoiceCase{"Free", false, false, false},
                                         VoiceCase{"InCellDoorOpen", true, false, false},
                                         VoiceCase{"ShutIn", true, true, true}));

// The hunt music follows the hunt only with "NightMareOnOff" 1.
TEST(HuntMusic, FollowsTheHuntOnlyInNightmare) {
  // The value 2 shows that the preference is compared with exactly 1 and not just tested for being
  // nonzero. Each value needs a house of its own, because preferences are set in the constructor.
  for (int nightmare : {0, 1, 2}) {
    House house({{"NightMareOnOff", nightmare}});
    house.brain->seePlayer = true;
    house.run(0.1);
    EXPECT_EQ(huntMusic(house).startFade, nightmare == 1) << nightmare;
    house.brain->seePlayer = false;
    // Past the six seconds that end the hunt, so the music must be off even for the value 1.
    house.run(6.1);
    ASSERT_FALSE(house.brain->huntPlayer);
    EXPECT_FALSE(huntMusic(house).startFade) << nightmare;
  }
}

TEST(Teddy, SheHuntsTheCarrierWithRedEyesAndNeverLosesThem) {
  House house;
  house.brain->playerHaveTeddy = true;
  house.run(0.1);
  EXPECT_EQ(eyeColour(house), glm::vec4(0.226415f, 0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(house.find("TeddyMusicHolder")->getComponent<brekka::fadeUpDownTeddyMusic>()->startFade);
  expectHunting(house);
  // Twice the six seconds that would end a hunt without sight, and the test never sets seePlayer.
  // The timer staying near zero shows that the loss is not being counted at all.
  house.run(12.0);
  EXPECT_TRUE(house.brain->brekkaIsFollow);
  EXPECT_LT(house.brain->timerSee, 0.05f);
}

// 7 s after the teddy is put down her eyes are grey and the teddy music fades out.
TEST(Teddy, EyesTurnGreySevenSecondsAfterItIsPutDown) {
  House house;
  house.brain->playerHaveTeddy = true;
  house.run(1.0);
  house.brain->playerHaveTeddy = false;
  // 6.9 s is just short of the change, and the 0.2 s below reach 7.1 s, so the switch is pinned
  // between the two.
  house.run(6.9);
  EXPECT_EQ(eyeColour(house), glm::vec4(0.226415f, 0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(house.brain->brekkaEyeColorTimerOn);
  house.run(0.2);
  EXPECT_EQ(eyeColour(house), glm::vec4(0.588235f, 0.588235f, 0.588235f, 1.0f));
  EXPECT_FALSE(house.brain->brekkaEyeColorTimerOn);
  EXPECT_FALSE(house.find("TeddyMusicHolder")->getComponent<brekka::fadeUpDownTeddyMusic>()->startFade);
  EXPECT_FALSE(house.brain->brekkaIsFollow) << "without the teddy or sight she lost the player after 6 s";
}

}  // namespace
