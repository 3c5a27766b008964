// Her catch: the plain catch hands the player over at once; the struck catch strikes, in the
// open with the hit sound after 0.6 s and the blood overlay after 0.9 s, at a coffin without the
// sound but with the player pulled out and the lid open; under a bed she only stops.

#include <gtest/gtest.h>

#include "tests/enemy/ReactionFixture.h"
#include "tests/support/JournalTexts.h"

namespace {

using reaction_fixture::Reactions;

bool soundNow(Reactions& house) { return house.find("One shot audio") != nullptr; }

// What the catch journaled: where it took the player.
std::vector<std::string> caughtLines(Reactions& house) {
  return testing_support::journalTexts(house.driver.engine(), "caught");
}

// Runs `seconds` and tells whether a one-shot sound played at any frame of them.
bool soundWithin(Reactions& house, double seconds) {
  bool heard = false;
  house.runUntil([&] { return (heard = heard || soundNow(house)), false; }, seconds);
  return heard;
}

TEST(ReactionCatch, PlainCatchHandsThePlayerOverAtOnce) {
  Reactions house;
  auto& b = house.real();
  b.playerGetCaught = b.attackingPlayer = b.BrekkaGonnaSmack = true;
  house.herAgent().speed = 0.0f;
  house.run(0.2);  // she stands
  house.herClips().play("Walk");
  house.herAgent().speed = 4.3f;
  house.startCatch();
  EXPECT_EQ(caughtLines(house), std::vector<std::string>{"caught in the open"});
  EXPECT_EQ(house.count(house.calls, "standUp"), 1);
  EXPECT_FALSE(b.playerHukaKnappParent->activeSelf());
  EXPECT_TRUE(house.playerSide().startFOV);
  EXPECT_TRUE(house.playerSide().brekkaTakePlayer);
  EXPECT_FALSE(b.BrekkaGonnaSmack);
  EXPECT_EQ(house.herAgent().speed, 0.0f);
  EXPECT_FALSE(soundWithin(house, 1.5)) << "no hit sound from the plain catch";
  EXPECT_TRUE(house.herClips().isPlaying("idle"));
  EXPECT_EQ(house.count(house.calls, "playerHit"), 0) << "no blood overlay from the plain catch";
}

TEST(ReactionCatch, StruckCatchInTheOpenTimesSoundAndOverlay) {
  Reactions house;
  auto& b = house.real();
  b.playerCaughtLastTime = true;
  b.playerGetCaught = b.attackingPlayer = b.playerNearBrekka = true;
  double start = house.now();
  house.startCatch();
  EXPECT_EQ(caughtLines(house), std::vector<std::string>{"caught in the open, struck"});
  EXPECT_TRUE(house.herClips().isPlaying("Hit"));
  EXPECT_TRUE(house.playerSide().brekkaTakePlayer);
  EXPECT_FALSE(b.playerNearBrekka);
  ASSERT_TRUE(house.runUntil([&] { return soundNow(house); }, 2.0));
  EXPECT_NEAR(house.now() - start, 0.6, 0.021);
  EXPECT_EQ(house.count(house.calls, "playerHit"), 0);
  ASSERT_TRUE(house.runUntil([&] { return house.count(house.calls, "playerHit") > 0; }, 2.0));
  EXPECT_NEAR(house.now() - start, 0.9, 0.021);
  EXPECT_EQ(house.herAgent().speed, 0.0f);
}

using brekka::EnemyAIBrekka;

struct CoffinCase {
  const char* name;
  bool EnemyAIBrekka::*hiding;
  const char* pullOut;
  engine::Ref<engine::SceneObject> EnemyAIBrekka::*head;
  engine::Ref<engine::SceneObject> EnemyAIBrekka::*lid;
  float lidAngle;
  const char* journaled;
};

class ReactionCoffinCatch : public ::testing::TestWithParam<CoffinCase> {};

TEST_P(ReactionCoffinCatch, PullsThePlayerOutAndStrikes) {
  const CoffinCase& c = GetParam();
  Reactions house;
  auto& b = house.real();
  b.playerCaughtLastTime = true;
  b.*c.hiding = true;
  engine::SceneObject* playerObject = house.find("Player");
  playerObject->setActive(false);  // the hiding button hid the player's object
  double start = house.now();
  house.startCatch();
  EXPECT_EQ(caughtLines(house), std::vector<std::string>{c.journaled});
  EXPECT_TRUE(playerObject->activeSelf());
  glm::vec3 out = house.find(c.pullOut)->transform().position();
  EXPECT_NEAR(glm::distance(playerObject->transform().position(), out), 0.0f, 1e-4f);
  EXPECT_FALSE((b.*c.head)->activeSelf());
  glm::quat expected = engine::fromEuler({c.lidAngle, 0.0f, 0.0f});
  EXPECT_NEAR(std::abs(glm::dot((b.*c.lid)->transform().localRotation(), expected)), 1.0f, 1e-5f);
  EXPECT_TRUE(house.herClips().isPlaying("Hit"));
  bool heard = false;
  ASSERT_TRUE(house.runUntil([&] { return (heard = heard || soundNow(house)), house.count(house.calls, "playerHit") > 0; }, 2.0));
  EXPECT_NEAR(house.now() - start, 0.9, 0.021);
  EXPECT_FALSE(heard) << "no hit sound at a coffin";
}

INSTANTIATE_TEST_SUITE_P(
    Coffins, ReactionCoffinCatch,
    ::testing::Values(CoffinCase{"House", &EnemyAIBrekka::playerHidingInCoffin, "PlayerCoffinPos",
                                 &EnemyAIBrekka::coffinHead1, &EnemyAIBrekka::coffinLock, -153.846f,
                                 "caught in the house coffin"},
                      CoffinCase{"Backyard", &EnemyAIBrekka::playerHidingInCoffinBackyard, "PlayerCoffinBYPos",
                                 &EnemyAIBrekka::coffinHead2, &EnemyAIBrekka::coffinLockBY, 165.669f,
                                 "caught in the backyard coffin"}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuietCase {
  const char* name;
  void (*set)(EnemyAIBrekka&);
  bool stops;  // her speed goes to 0
};

class ReactionQuietCatch : public ::testing::TestWithParam<QuietCase> {};

// Under a bed she only stops; a player in a hole, or Brekka down, makes the catch do nothing;
// a scene that forbids the strike leaves her standing.
TEST_P(ReactionQuietCatch, HandsNothingOver) {
  const QuietCase& c = GetParam();
  Reactions house;
  auto& b = house.real();
  b.playerCaughtLastTime = true;
  c.set(b);
  house.herAgent().speed = 3.0f;
  house.startCatch();
  EXPECT_TRUE(caughtLines(house).empty()) << "no catch is journaled";
  EXPECT_FALSE(house.playerSide().brekkaTakePlayer);
  EXPECT_FALSE(house.playerSide().startFOV);
  EXPECT_EQ(house.count(house.calls, "standUp"), 0);
  EXPECT_EQ(house.herAgent().speed, c.stops ? 0.0f : 3.0f);
  EXPECT_FALSE(soundWithin(house, 1.5));
  EXPECT_EQ(house.count(house.calls, "playerHit"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReactionQuietCatch,
    ::testing::Values(QuietCase{"UnderBed", [](EnemyAIBrekka& b) { b.playerHidingUnderBed = true; }, true},
                      QuietCase{"InHole", [](EnemyAIBrekka& b) { b.playerInHole = true; }, false},
                      QuietCase{"Down", [](EnemyAIBrekka& b) { b.bastuKilled = true; }, false},
                      QuietCase{"NoStrike", [](EnemyAIBrekka& b) { b.dontHitPlayer = true; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
