// The shipped game scene played through the real engine, headless, at 60 frames a second with a
// fixed seed: the first day's title and wake-up, Brekka's patrol, her hearing and her chase and
// catch, the rooms the player walks through and the stairs, driven the way a player drives them
// (fingers on the on-screen stick) where it matters.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "app/GameSession.h"
#include "day_cycle/playerCaught.h"
#include "day_cycle/startNewDay.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/NoiseMarker.h"
#include "engine/core/Math.h"
#include "player/FPSControllerNEW.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CharacterMover.h"
#include "engine/ui/UiImage.h"
#include "tests/app/ShippedGame.h"
#include "tests/support/AudioRig.h"
#include "tests/support/JournalTexts.h"

namespace {

using shipped_game::kFrame;

constexpr std::uint64_t kSeed = 7;
class HouseSlice : public shipped_game::ShippedGame {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startGame(kSeed));
    engine::SceneObject* controller = engine().scene().find("GameController");
    ASSERT_NE(controller, nullptr);
    day_ = controller->getComponent<brekka::startNewDay>();
    ASSERT_NE(day_, nullptr);
    brekka_ = engine().scene().find("BrekkaParent");
    ASSERT_NE(brekka_, nullptr);
  }

  brekka::EnemyAIBrekka& brain() { return *brekka_->getComponent<brekka::EnemyAIBrekka>(); }
  engine::NavAgent& agent() { return *brekka_->getComponent<engine::NavAgent>(); }
  engine::SceneObject& player() { return *day_->Player; }

  /// The player ducks out of her sight, as every hiding place does: the player's object goes inactive.
  void playerOutOfSight() { player().setActive(false); }
  /// Her brain switched off, as between two days, for walks that her patrol must not cut short.
  void brekkaAway() { brain().setEnabled(false); }

  /// A finger on the movement stick held at `direction` (x right, y forward, each -1..1).
  void steer(glm::vec2 direction) { thumb_->steer(direction); }
  void letGo() { thumb_->letGo(); }

  /// The rooms the player was journaled in since the last look.
  std::vector<std::string> rooms() { return testing_support::journalTexts(engine(), "player in "); }
  brekka::FPSControllerNEW& controller() { return *player().getComponent<brekka::FPSControllerNEW>(); }

  brekka::startNewDay* day_ = nullptr;
  engine::SceneObject* brekka_ = nullptr;
};

float alphaOf(engine::UiImage* image) { return image ? image->color.w : -1.0f; }

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

TEST_F(HouseSlice, DayOneShowsItsTitleThenThePlayerWakesInBedAndGetsUp) {
  EXPECT_TRUE(day_->playerInBed->activeInHierarchy()) << "the day starts in bed";
  EXPECT_FALSE(player().activeSelf());
  EXPECT_FALSE(brain().enabled());

  float titleBefore = 0.0f;
  float titlePeak = 0.0f;
  double titleFull = -1.0;
  ASSERT_TRUE(runUntil([&] {
    float a = alphaOf(day_->day1);
    if (now() < 4.9) titleBefore = std::max(titleBefore, a);
    if (a > titlePeak) titlePeak = a;
    if (titleFull < 0 && a > 0.95f) titleFull = now();
    return !day_->day1Text->activeSelf();
  }, 15.0)) << "the title of day one is never taken down";
  EXPECT_EQ(titleBefore, 0.0f) << "5 s of bed before the title";
  EXPECT_GT(titlePeak, 0.95f);
  EXPECT_NEAR(titleFull, 7.0, 0.2) << "5 s, then a 2 s fade at the scene's fade speed";
  EXPECT_EQ(started("day_title"), 1);
  EXPECT_TRUE(day_->playerInBed->activeSelf()) << "the wake-up plays after the title";

  ASSERT_TRUE(runUntil([&] { return player().activeSelf(); }, 15.0)) << "the player never gets up";
  EXPECT_NEAR(now(), 21.0, 0.3);
  EXPECT_FALSE(day_->playerInBed->activeSelf());
  // The wake-up clips end standing at the player's eye, so getting up does not jump the view.
  glm::vec3 bedView = day_->animationHolder->transform().position();
  glm::vec3 eye = day_->playerCam->position();
  EXPECT_LT(glm::distance(bedView, eye), 0.15f) << "the wake-up ends away from the player's eye";
  EXPECT_GT(glm::dot(day_->animationHolder->transform().forward(), day_->playerCam->forward()), 0.99f);

  wakeUp();
  EXPECT_TRUE(day_->joystick->activeSelf());
  EXPECT_TRUE(day_->crouchButton->activeSelf());
  EXPECT_NEAR(alphaOf(day_->joystickTexture), 0.5f, 1e-4f);
  EXPECT_TRUE(day_->KnarrandeGolv->activeSelf()) << "the normal level creaks";
  EXPECT_FALSE(day_->KnarrandeGolvExtreme->activeSelf());
}

TEST_F(HouseSlice, BrekkaWalksHerPatrolPointsWithHerWalkAndSteps) {
  wakeUp();
  playerOutOfSight();
  const glm::vec3 start = brekka_->transform().position();
  std::set<std::string> reached;
  bool walkedWhileMoving = true;
  double moving = 0.0;
  runUntil([&] {
    glm::vec3 at = brekka_->transform().position();
    for (int i = 1; i <= 16; ++i) {
      engine::SceneObject* point = engine().scene().find("Nav" + std::to_string(i));
      if (point && glm::distance(at, point->transform().position()) < 1.0f) reached.insert(point->name());
    }
    if (agent().velocity() != glm::vec3(0.0f)) {
      moving += kFrame;
      auto* clips = brain().animationHolder->getComponent<engine::ClipPlayer>();
      if (moving > 1.0 && !clips->isPlaying("Walk")) walkedWhileMoving = false;
    } else {
      moving = 0.0;
    }
    return reached.size() >= 2;
  }, 150.0);
  EXPECT_GE(reached.size(), 2u) << "she stood at " << reached.size() << " patrol points in 150 s";
  EXPECT_GT(glm::distance(brekka_->transform().position(), start), 1.0f);
  EXPECT_TRUE(walkedWhileMoving) << "she glides without her walk";
  EXPECT_GT(started("brekka_step_1") + started("brekka_step_2"), 10) << "her walk raises her footsteps";
  EXPECT_FALSE(brain().seePlayer);
}

TEST_F(HouseSlice, TheCreakingBoardOutsideTheBedroomCallsHerToIt) {
  wakeUp();
  // Out of the bedroom door: a step east to the doorway, then north onto the corridor.
  steer({1.0f, 0.0f});
  ASSERT_TRUE(runUntil([&] { return player().transform().position().x > 6.8f; }, 3.0));
  steer({0.0f, 1.0f});
  ASSERT_TRUE(runUntil([&] { return engine().scene().find(brekka::kNoiseMarkerName) != nullptr; }, 4.0))
      << "the player at " << player().transform().position().z << " made no noise";
  letGo();
  playerOutOfSight();
  engine::SceneObject* marker = engine().scene().find(brekka::kNoiseMarkerName);
  glm::vec3 board = day_->KnarrandeGolv->findChild("BoardSR1")->transform().position();
  EXPECT_LT(glm::distance(marker->transform().position(), board), 1e-3f) << "the marker lies on the board";
  EXPECT_GE(started("floor_creak"), 1);
  EXPECT_TRUE(brain().brekkaHearObject);

  const float before = glm::distance(flat(brekka_->transform().position()), flat(board));
  run(0.5);
  EXPECT_EQ(brain().target, &marker->transform()) << "she walks to the newest noise";
  EXPECT_FLOAT_EQ(brain().brekkasVarSpeed, 4.3f) << "the normal level's chase pace";
  EXPECT_FLOAT_EQ(agent().speed, brain().brekkasVarSpeed) << "she hurries to a noise";
  ASSERT_TRUE(runUntil([&] { return brain().BrekkaSearching; }, 40.0)) << "she never searched at the noise";
  const float after = glm::distance(flat(brekka_->transform().position()), flat(board));
  EXPECT_LT(after, 5.0f) << "she searches within 5 m of the marker";
  EXPECT_LT(after, before);
  ASSERT_TRUE(runUntil([&] { return agent().velocity() == glm::vec3(0.0f); }, 3.0));
  run(0.5);
  EXPECT_TRUE(brain().animationHolder->getComponent<engine::ClipPlayer>()->isPlaying("Look")) << "she looks about";
}

TEST_F(HouseSlice, ThePlayerInHerSightIsChasedAndHerCatchStartsTheCaughtSequence) {
  wakeUp();
  // In the hall, in her way out of the back room, facing away from her.
  player().transform().setPosition({27.0f, 1.46f, 6.0f});
  player().transform().setRotation(engine::fromEuler({0.0f, 180.0f, 0.0f}));
  ASSERT_TRUE(runUntil([&] { return brain().seePlayer; }, 90.0)) << "she never saw the player";
  run(0.1);
  EXPECT_TRUE(brain().brekkaIsFollow);
  EXPECT_TRUE(brain().huntPlayer);
  EXPECT_EQ(brain().target, &player().transform());
  EXPECT_FLOAT_EQ(agent().speed, brain().brekkasVarSpeed) << "she runs at the player";

  ASSERT_TRUE(runUntil([&] { return brain().attackingPlayer; }, 20.0)) << "the chase never ended in a catch";
  EXPECT_LT(brain().distance, brain().attackDistance);
  auto angleToHer = [&] {
    glm::vec3 toHer = glm::normalize(brain().brekkaEye->position() - day_->playerCam->position());
    return std::acos(std::clamp(glm::dot(glm::normalize(day_->playerCam->forward()), toHer), -1.0f, 1.0f));
  };
  const float turnedAway = angleToHer();
  ASSERT_TRUE(runUntil([&] { return !day_->joystick->activeSelf(); }, 1.0)) << "the caught sequence keeps the stick";
  run(0.25);
  EXPECT_FALSE(day_->optionButton->activeSelf());
  EXPECT_FALSE(day_->crouchButton->activeSelf());
  EXPECT_EQ(started("caught_sting"), 1) << "one caught sound";
  EXPECT_LT(angleToHer(), turnedAway - 0.3f) << "the view turns to her";
  EXPECT_FLOAT_EQ(player().getComponent<brekka::FPSControllerNEW>()->forwardSpeed, 0.0f);
  // The house's catch is the struck one: the player is held a second before the end of day.
  EXPECT_TRUE(runUntil([&] { return !player().getComponent<brekka::playerCaught>()->brekkaTakePlayer; }, 1.0))
      << "never handed over to the end of day";
}

TEST_F(HouseSlice, CaughtInTheOpenTheGameStartsAgainAtDayOne) {
  int loads = 0;
  game_->scenes->onSceneLoaded([&](const std::string& name) { loads += name == "Scene" ? 1 : 0; });
  wakeUp();
  player().transform().setPosition({27.0f, 1.46f, 6.0f});
  ASSERT_TRUE(runUntil([&] { return brain().attackingPlayer; }, 120.0)) << "she never caught the player";
  const double caughtAt = now();
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 10.0)) << "the game scene was never loaded again";
  EXPECT_GT(now() - caughtAt, 2.0) << "the ambience fades for 2 s first";
  EXPECT_EQ(loads, 1) << "one reload";
  EXPECT_EQ(started("caught_sting"), 1);

  // The fresh scene: a new controller at day one, Brekka back at her start, the player in bed.
  day_ = engine().scene().find("GameController")->getComponent<brekka::startNewDay>();
  brekka_ = engine().scene().find("BrekkaParent");
  EXPECT_EQ(day_->daysCounter, 1);
  EXPECT_FALSE(player().activeSelf()) << "the player lies in bed again";
  EXPECT_FALSE(brain().enabled()) << "she waits for the wake-up";
  ASSERT_TRUE(runUntil([&] { return alphaOf(day_->day1) > 0.5f; }, 10.0)) << "day one's title is shown again";
  run(3.0);
  EXPECT_EQ(loads, 1);
}

using Lines = std::vector<std::string>;

TEST_F(HouseSlice, WalkingOutOfTheBedroomThePlayersRoomIsJournaledRoomByRoom) {
  wakeUp();
  brekkaAway();
  EXPECT_EQ(rooms(), Lines{"player in guest bedroom"}) << "the player gets up in the guest bedroom";
  steer({1.0f, 0.0f});
  ASSERT_TRUE(runUntil([&] { return player().transform().position().x > 6.8f; }, 3.0));
  steer({0.0f, 1.0f});
  ASSERT_TRUE(runUntil([&] { return player().transform().position().z > 10.0f; }, 3.0));
  EXPECT_EQ(rooms(), Lines{"player in corridor"});
  steer({1.0f, 0.0f});
  ASSERT_TRUE(runUntil([&] { return player().transform().position().x > 23.0f; }, 5.0))
      << "stopped at " << player().transform().position().x;
  letGo();
  EXPECT_EQ(rooms(), Lines{"player in hall"});
}

// Down from the landing, the hall's creaking board at the stairs' foot and all: the player keeps
// to the stairs (never long in the air) and lives.
TEST_F(HouseSlice, WalkingDownTheStairsIsSafeAndGoesFromTheLandingToTheHall) {
  wakeUp();
  brekkaAway();
  rooms();
  player().transform().setPosition({30.925f, 6.7f, 10.8f});
  player().transform().setRotation(engine::fromEuler({0.0f, 180.0f, 0.0f}));
  run(0.2);
  EXPECT_EQ(rooms(), Lines{"player in upper landing"});
  auto* mover = player().getComponent<engine::CharacterMover>();
  double longestInAir = 0.0;
  double inAir = 0.0;
  steer({0.0f, 1.0f});
  ASSERT_TRUE(runUntil([&] {
    inAir = mover->isGrounded() ? 0.0 : inAir + kFrame;
    longestInAir = std::max(longestInAir, inAir);
    return player().transform().position().z < 1.0f;
  }, 5.0)) << "stopped at z " << player().transform().position().z;
  letGo();
  run(0.5);
  EXPECT_LT(player().transform().position().y, 1.6f) << "down in the hall";
  EXPECT_EQ(rooms(), (Lines{"player in hall stairs", "player in hall"}));
  EXPECT_LT(longestInAir, 0.1) << "a walk down the stairs keeps the feet on them";
  EXPECT_FALSE(brain().playerFallDeath);
  EXPECT_TRUE(testing_support::journalTexts(engine(), "fell to death").empty());
}

// The controller's fall: gravity on every move and more than 0.5 s in the air for a deadly
// landing. A walk off one storey (5.2 m) lands in about 0.42 s, so the slice, whose highest floor
// is one storey up, has no fall-start volume; a fall from the attic floor's height (10.4 m, the
// roof outside the prison window) is deadly once a fall-start volume arms the count. Dropped onto
// the front path, out in the open.
TEST_F(HouseSlice, AnArmedFallKillsOnlyPastOneStoreyAndTheGameStartsAgainAtDayOne) {
  int loads = 0;
  game_->scenes->onSceneLoaded([&](const std::string& name) { loads += name == "Scene" ? 1 : 0; });
  wakeUp();
  brekkaAway();
  auto dropFrom = [&](float height) {
    player().transform().setPosition({27.0f, 1.46f + height, -6.0f});
    controller().fallTimerStarted = true;  // as a fall-start volume arms it
    controller().timeInAir = 0.0f;
    auto* mover = player().getComponent<engine::CharacterMover>();
    bool landed = runUntil([&] { return !mover->isGrounded(); }, 0.1) &&
                  runUntil([&] { return mover->isGrounded(); }, 3.0);
    run(0.1);  // the landing counts in the controller's next step
    return landed;
  };
  testing_support::journalTexts(engine());
  ASSERT_TRUE(dropFrom(5.2f));
  EXPECT_NEAR(controller().timeInAir, 0.42f, 0.03f);
  EXPECT_FALSE(brain().playerFallDeath) << "one storey is not deadly";

  ASSERT_TRUE(dropFrom(10.4f));
  EXPECT_TRUE(brain().playerFallDeath);
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 10.0)) << "the game scene was never loaded again";
  day_ = engine().scene().find("GameController")->getComponent<brekka::startNewDay>();
  brekka_ = engine().scene().find("BrekkaParent");
  EXPECT_EQ(day_->daysCounter, 1);
  ASSERT_TRUE(runUntil([&] { return alphaOf(day_->day1) > 0.5f; }, 10.0)) << "day one's title is shown again";
  Lines lines = testing_support::journalTexts(engine());
  std::erase_if(lines, [](const std::string& line) {
    return line.starts_with("brekka mode") || line.starts_with("player in");
  });
  EXPECT_EQ(lines, (Lines{"fell to death", "day 1 ends", "scene Scene loaded", "day 1 title shown"}));
}

}  // namespace

