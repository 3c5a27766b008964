// Crouching and hiding in the shipped game scene, headless at 60 frames a second: the crouch
// button and what her eye makes of it, each of the six hiding places through its own volume and
// button, the crawl hole, the vent duct, the under-stairs cupboard and the wardrobe, and the day
// two message. The player is put where a test starts, as some places lie behind doors and locks
// that come with other parts of the house; the play tests walk there where the house allows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "day_cycle/startNewDay.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/EnemyEye.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CharacterMover.h"
#include "engine/ui/UiImage.h"
#include "player/FPSControllerNEW.h"
#include "player/HidingButtons.h"
#include "player/playerCrawl.h"
#include "tests/app/ShippedGame.h"
#include "tests/support/JournalTexts.h"

namespace {

using Lines = std::vector<std::string>;

// The player's object stands 1.46 m over the floor it is put on (capsule centre and skin).
constexpr float kStand = 1.46f;

class HidingHouse : public shipped_game::ShippedHouse {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ShippedHouse::SetUp());
    ASSERT_NO_FATAL_FAILURE(wakeUp());
    brain().setEnabled(false);
    testing_support::journalTexts(engine());
  }

  brekka::EnemyAIBrekka& brain() { return *object("BrekkaParent").getComponent<brekka::EnemyAIBrekka>(); }
  engine::SceneObject& player() { return object("Player"); }
  brekka::playerCrawl& crouch() { return *object("PlayerHukarSigButton").getComponent<brekka::playerCrawl>(); }
  /// Puts the player on the floor at `feet`, facing `yaw` degrees, and lets the volumes notice.
  void putPlayer(glm::vec3 feet, float yaw = 0.0f) {
    player().transform().setPosition(feet + glm::vec3(0.0f, kStand, 0.0f));
    player().transform().setRotation(engine::fromEuler({0.0f, yaw, 0.0f}));
    run(0.2);
  }
  /// Walks forward for `seconds` with the on-screen stick.
  void walk(double seconds) {
    thumb_->steer({0.0f, 1.0f});
    run(seconds);
    thumb_->letGo();
    run(0.1);
  }
  /// Her brain on, with her put on her mesh at `point`, facing `yaw` degrees.
  void brekkaAt(glm::vec3 point, float yaw) {
    engine::SceneObject& her = object("BrekkaParent");
    ASSERT_TRUE(her.getComponent<engine::NavAgent>()->warp(point));
    her.transform().setRotation(engine::fromEuler({0.0f, yaw, 0.0f}));
    brain().setEnabled(true);
  }
  Lines journal(std::string_view prefix) { return testing_support::journalTexts(engine(), prefix); }
};

TEST_F(HidingHouse, TheCrouchButtonCrouchesAndStandsAndHerSightShortensWithIt) {
  auto* mover = player().getComponent<engine::CharacterMover>();
  auto* controller = player().getComponent<brekka::FPSControllerNEW>();
  auto* eye = object("BrekkaEyes").getComponent<brekka::EnemyEye>();
  const engine::Transform& head = object("CameraShakeAnim").transform();
  EXPECT_FLOAT_EQ(eye->seeRange, 700.0f);

  ASSERT_TRUE(tap("PlayerHukarSigButton"));
  EXPECT_TRUE(crouch().PlayerHukarSig);
  EXPECT_FLOAT_EQ(mover->height, 1.8f);
  EXPECT_EQ(glm::vec3(controller->forwardSpeed, controller->backwardSpeed, controller->sidestepSpeed), glm::vec3(1.0f));
  EXPECT_TRUE(controller->playerCrouch);
  EXPECT_NEAR(head.localPosition().y, 0.016f, 1e-5f);
  EXPECT_EQ(object("PlayerHukarSigButton").getComponent<engine::UiImage>()->sprite, crouch().crouchTexture);
  // Crouched and in the open on Normal, she sees 22.36 m instead of 26.46 m.
  EXPECT_FLOAT_EQ(eye->seeRange, 500.0f);

  ASSERT_TRUE(tap("PlayerHukarSigButton"));
  EXPECT_FALSE(crouch().PlayerHukarSig);
  EXPECT_FLOAT_EQ(mover->height, 2.76f);
  EXPECT_EQ(glm::vec3(controller->forwardSpeed, controller->backwardSpeed, controller->sidestepSpeed),
            glm::vec3(5.0f, 4.0f, 5.0f));
  EXPECT_NEAR(head.localPosition().y, 0.786f, 1e-5f);
  EXPECT_FLOAT_EQ(eye->seeRange, 700.0f);
}

// Each hiding place: its volume shows its button, a tap hides the player (switched off, the
// view on the place's camera, her brain told which place, the controls gone), another tap brings
// the player out facing the place's way, with the movement controls back.
TEST_F(HidingHouse, EveryHidingPlaceHidesThePlayerThroughItsOwnVolumeAndButton) {
  using B = brekka::EnemyAIBrekka;
  struct Case {
    const char* button;
    glm::vec3 feet;  // in the place's volume
    const char* rig;
    bool B::*place;
    bool B::*which;
    float exitYaw;
    const char* hides;
    const char* leaves;
  };
  const Case cases[] = {
      {"BedButton1", {3.4f, 0, 2.8f}, "BedCam1Holder", &B::playerHidingUnderBed, &B::hidingUnderBed1, 90,
       "player hides under bed 1", "player leaves bed 1"},
      {"BedButton2", {4.8f, 5.2f, 3.4f}, "BedCam2Holder", &B::playerHidingUnderBed, &B::hidingUnderBed2, 0,
       "player hides under bed 2", "player leaves bed 2"},
      {"BedButton3", {26.6f, 5.2f, 3.8f}, "BedCam3Holder", &B::playerHidingUnderBed, &B::hidingUnderBed3, -90,
       "player hides under bed 3", "player leaves bed 3"},
      {"CoffinButton1", {4.7f, -5.2f, 6.5f}, "CoffinHead1", &B::playerHidingInCoffin, &B::hidingInCoffin4, 0,
       "player hides in the house coffin", "player leaves the house coffin"},
      {"CoffinButton2", {42.3f, 0, 28.5f}, "CoffinHead2", &B::playerHidingInCoffinBackyard, &B::hidingInCoffinBY, 0,
       "player hides in the backyard coffin", "player leaves the backyard coffin"},
      {"CarButton", {42, 0, 8}, "CarHead", &B::playerHidingInCar, &B::hidingInCar, 0, "player hides in the car",
       "player leaves the car"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    putPlayer({4.2f, 0, 6});
    EXPECT_FALSE(object(c.button).activeInHierarchy());
    putPlayer(c.feet);
    ASSERT_TRUE(object(c.button).activeInHierarchy()) << "its volume does not show it";
    brain().playerNearBrekka = true;

    ASSERT_TRUE(tap(c.button));
    EXPECT_FALSE(player().activeSelf());
    EXPECT_TRUE(object(c.rig).activeSelf());
    EXPECT_TRUE(brain().*c.place);
    EXPECT_TRUE(brain().*c.which);
    EXPECT_FALSE(brain().playerNearBrekka);
    for (const char* control : {"JoystickParent", "CrouchButtonParent", "PickUpButton", "MittenRing"}) {
      EXPECT_FALSE(object(control).activeSelf()) << control;
    }
    // Switched off inside its volume, the player has not left it: the button stays to come out.
    EXPECT_TRUE(object(c.button).activeInHierarchy());
    EXPECT_EQ(journal("player hides"), Lines{c.hides});

    ASSERT_TRUE(tap(c.button));
    EXPECT_TRUE(player().activeSelf());
    EXPECT_FALSE(object(c.rig).activeSelf());
    EXPECT_FALSE(brain().*c.place);
    EXPECT_FALSE(brain().*c.which);
    EXPECT_NEAR(engine::deltaAngle(engine::toEuler(player().transform().localRotation()).y, c.exitYaw), 0.0f, 0.01f);
    EXPECT_TRUE(object("JoystickParent").activeSelf());
    EXPECT_TRUE(object("CrouchButtonParent").activeSelf());
    EXPECT_FALSE(object("PickUpButton").activeSelf());
    EXPECT_EQ(journal("player leaves"), (Lines{c.leaves}));
    putPlayer({4.2f, 0, 6});
    EXPECT_FALSE(object(c.button).activeInHierarchy()) << "walking off hides it";
  }
}

TEST_F(HidingHouse, TheCoffinLidsShutOverTheHiddenPlayerAndOpenAgain) {
  struct Case {
    const char* button;
    glm::vec3 feet;
    const char* lid;
    float shut, open;
  };
  const Case cases[] = {{"CoffinButton1", {4.7f, -5.2f, 6.5f}, "CoffinLock", -6.0f, -153.846f},
                        {"CoffinButton2", {42.3f, 0, 28.5f}, "CoffinLockBY", 5.0f, 165.669f}};
  auto pitch = [&](const char* lid) {
    glm::vec3 forward = engine::forward(object(lid).transform().localRotation());
    return glm::degrees(std::atan2(-forward.y, forward.z));
  };
  auto near = [](float a, float b) { return std::abs(engine::deltaAngle(a, b)) < 0.05f; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    EXPECT_TRUE(near(pitch(c.lid), c.open)) << "the lid stands open until someone hides";
    putPlayer(c.feet);
    ASSERT_TRUE(tap(c.button));
    EXPECT_TRUE(near(pitch(c.lid), c.shut)) << pitch(c.lid);
    ASSERT_TRUE(tap(c.button));
    EXPECT_TRUE(near(pitch(c.lid), c.open)) << pitch(c.lid);
  }
}

// The volumes the player walks into: no sight and no catch in the crawl hole, the duct and the
// cupboard under the stairs (the duct also puts her eye out); the wardrobe only shortens her
// sight, so she can still catch the player there; none of them minds her or loose things.
TEST_F(HidingHouse, HolesTheDuctAndTheCupboardHideThePlayerTheWardrobeOnlyCovers) {
  struct Case {
    glm::vec3 feet;
    const char* place;
    bool inHole;
    bool crouchButtonHidden;
    bool eyeOut;
  };
  const Case cases[] = {
      {{11, 0, 17.7f}, "CrawlHole", true, true, false},
      {{16, 10.5f, 15.1f}, "VentDuctVolume", true, true, true},
      {{31, 0, 8.4f}, "UnderStairsHiding", true, false, false},
      {{0.8f, 5.2f, 6.3f}, "Door8/HideVolume", false, false, false},
  };
  ASSERT_TRUE(tap("PlayerHukarSigButton"));  // the hole and the duct are 2 m high
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    brain().seePlayer = true;
    putPlayer(c.feet);
    EXPECT_TRUE(brain().playerHiding);
    EXPECT_EQ(brain().playerInHole, c.inHole);
    if (c.inHole && c.crouchButtonHidden) {
      EXPECT_FALSE(brain().seePlayer) << "entering clears her sight";
    }
    EXPECT_EQ(object("CrouchButtonParent").activeSelf(), !c.crouchButtonHidden);
    EXPECT_EQ(object("BrekkaEyes").activeSelf(), !c.eyeOut);
    EXPECT_EQ(journal("player hides"), Lines{std::string("player hides in ") + c.place});

    putPlayer({4.2f, 0, 6});
    EXPECT_FALSE(brain().playerHiding);
    EXPECT_FALSE(brain().playerInHole);
    EXPECT_TRUE(object("CrouchButtonParent").activeSelf());
    EXPECT_TRUE(object("BrekkaEyes").activeSelf());
    EXPECT_EQ(journal("player leaves"), Lines{std::string("player leaves ") + c.place});
  }
}

// The hole in the kitchen wall is 2 m high: crouched the player crawls through it into the
// kitchen, standing the player does not fit.
TEST_F(HidingHouse, CrouchedThePlayerCrawlsThroughTheHoleStandingNot) {
  putPlayer({12.6f, 0, 17.7f}, -90.0f);
  journal("");
  walk(2.0);
  EXPECT_EQ(journal("player "), Lines{}) << "standing, the player got into the hole";
  ASSERT_TRUE(tap("PlayerHukarSigButton"));
  walk(4.0);
  EXPECT_EQ(journal("player "),
            (Lines{"player hides in CrawlHole", "player in kitchen", "player leaves CrawlHole"}));
}

// Beside her, in the hole the player is safe; in the wardrobe she takes the player.
TEST_F(HidingHouse, SheCannotTakeThePlayerFromTheHoleButFromTheWardrobe) {
  tap("PlayerHukarSigButton");
  putPlayer({11, 0, 17.7f}, -90.0f);
  brekkaAt({12.4f, 0, 17.7f}, -90.0f);
  run(6.0);
  EXPECT_EQ(journal("caught"), Lines{});

  tap("PlayerHukarSigButton");
  brain().setEnabled(false);
  putPlayer({0.8f, 5.2f, 6.3f}, 90.0f);
  brekkaAt({2.6f, 5.2f, 6.3f}, -90.0f);
  ASSERT_TRUE(runUntil([&] { return brain().playerGetCaught; }, 6.0));
  EXPECT_EQ(journal("caught"), Lines{"caught in the open, struck"});
}

// Seen climbing into the backyard coffin, the player is found: she walks to the coffin, stands
// 3 s, opens it and takes the player out.
TEST_F(HidingHouse, SeenHidingInACoffinThePlayerIsTakenOutOfIt) {
  putPlayer({42.3f, 0, 28.5f}, 90.0f);
  brekkaAt({36, 0, 27}, 76.6f);  // at the graveyard's opening, facing the coffin
  ASSERT_TRUE(runUntil([&] { return brain().brekkaIsFollow && brain().seePlayer; }, 3.0)) << "she never saw the player";
  ASSERT_TRUE(tap("CoffinButton2"));
  ASSERT_TRUE(runUntil([&] { return brain().playerGetCaught; }, 15.0)) << "she never opened the coffin";
  EXPECT_EQ(journal("caught"), Lines{"caught in the backyard coffin"});
  EXPECT_TRUE(player().activeSelf()) << "taken out of the coffin";
}

// The small door to the store room: no standing up in its doorway.
TEST_F(HidingHouse, TheSmallDoorwayTakesTheCrouchButtonAway) {
  ASSERT_TRUE(tap("PlayerHukarSigButton"));
  putPlayer({12, -5.2f, 8.6f});
  EXPECT_FALSE(object("CrouchButtonParent").activeSelf());
  EXPECT_FALSE(brain().playerHiding);
  putPlayer({10, -5.2f, 6});
  EXPECT_TRUE(object("CrouchButtonParent").activeSelf());
}

TEST_F(HidingHouse, HerOwnBodyInAHidingVolumeHidesNobody) {
  auto& agent = *object("BrekkaParent").getComponent<engine::NavAgent>();
  ASSERT_TRUE(agent.warp({31, 0, 8.4f}));
  run(0.3);
  EXPECT_FALSE(brain().playerHiding);
  EXPECT_FALSE(brain().playerInHole);
}

// Day two's message, "you have to leave", shows as the player gets up and goes after 3 s.
TEST_F(HidingHouse, TheDayTwoMessageShowsForThreeSeconds) {
  auto* day = object("GameController").getComponent<brekka::startNewDay>();
  day->startSequence(day->newDay());
  ASSERT_TRUE(runUntil([&] { return object("HaveToLeaveText").activeSelf(); }, 30.0));
  const double shown = now();
  ASSERT_TRUE(runUntil([&] { return !object("HaveToLeaveText").activeSelf(); }, 5.0));
  EXPECT_NEAR(now() - shown, 3.0, 0.05);
}

}  // namespace
