// Caught under a bed: the screen blacks out, the player leaves the bed and drops what they hold,
// player, controls and Brekka are put back for a new day, the house is cleaned up, the doors
// close, sprung traps go, and the next day begins.

#include <gtest/gtest.h>

#include <string>

#include "audio/ChaseMusicFaders.h"
#include "audio/backgroundSound.h"
#include "day_cycle/furnitureControlls.h"
#include "day_cycle/playerCaughtUnderBed.h"
#include "doors/openDoors.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/ui/UiImage.h"
#include "items/pickUp.h"
#include "player/CameraFollowExample.h"
#include "player/HidingButtons.h"
#include "player/bedEyes.h"
#include "tests/day_cycle/SpineFixture.h"
#include "tests/support/GlmExpect.h"
#include "tests/support/JournalTexts.h"

namespace {

using spine_fixture::SpineGame;
using testing_support::near;

// The first test checks each step of this sum: the music learns of the catch at 1.7 s, the
// ambience fades down at 3.7 s, and the player object is back at 6.7 s.
constexpr double kLeaveBed = 1.7 + 2.0 + 3.0;  // seconds from the catch to leaving the bed
// Differs from the angles the beds' cameras are put back to (yaw -90, 90 and 270), so an untouched
// camera can be told from a restored one.
const glm::vec3 kTurnedToHer{0.0f, 30.0f, 0.0f};

// Measures the angle between the rotations instead of comparing Euler numbers, so yaw 270 and yaw
// -90 count as the same direction.
float degreesFrom(const engine::SceneObject& object, glm::vec3 euler) {
  return engine::angleBetween(object.transform().localRotation(), engine::fromEuler(euler));
}

/// The under-bed pieces of one bed.
struct Bed {
  engine::SceneObject* holder;
  engine::SceneObject* camera;
  engine::SceneObject* button;
  // Like `hiding`, points into a component of the running scene, so a Bed must not be used after a
  // reload. Each bed has its own component types, and the plain bool pointers let the tests treat
  // them alike.
  bool* lookAtBrekka;
  brekka::CameraFollowExample* look;
  bool* hiding;
};

// `number` must be 1 to 3, since it becomes part of the object names: 2 gives BedCam2Holder,
// BedCam2 and BedButton2, with bedEyes2 and bedButton2. The lookup is anyNamed because these
// objects are inactive when their bed is not in use, and find would miss them.
Bed bed(SpineGame& game, int number) {
  std::string n = std::to_string(number);
  engine::SceneObject& holder = *game.anyNamed("BedCam" + n + "Holder");
  engine::SceneObject& camera = *game.anyNamed("BedCam" + n);
  engine::SceneObject& button = *game.anyNamed("BedButton" + n);
  Bed b{&holder, &camera, &button, nullptr, camera.getComponent<brekka::CameraFollowExample>(), nullptr};
  if (number == 1) b.lookAtBrekka = &camera.getComponent<brekka::bedEyes>()->lookAtBrekka;
  if (number == 2) b.lookAtBrekka = &camera.getComponent<brekka::bedEyes2>()->lookAtBrekka;
  if (number == 3) b.lookAtBrekka = &camera.getComponent<brekka::bedEyes3>()->lookAtBrekka;
  if (number == 1) b.hiding = &button.getComponent<brekka::bedButton>()->PlayerHiding;
  if (number == 2) b.hiding = &button.getComponent<brekka::bedButton2>()->PlayerHiding;
  if (number == 3) b.hiding = &button.getComponent<brekka::bedButton3>()->PlayerHiding;
  return b;
}

/// The house as hiding under bed `number` and Brekka's look under it leave it (0: no bed view is
/// up), then the under-bed end of day started as her brain starts it.
struct UnderBed {
  // Needs a game whose day one has run. Each value set here differs from what the tests expect
  // afterwards, so a passing check shows that the sequence did the work.
  UnderBed(SpineGame& game, int number) : game(game) {
    engine::SceneObject& player = *game.find("Player");
    player.transform().setPositionAndRotation({5, 0.1f, -5}, engine::fromEuler({0, 45, 0}));
    game.find("Player/Main Camera")->transform().setLocalEulerAngles({10, 20, 0});
    game.find("Player/Main Camera")->getComponent<brekka::CameraFollowExample>()->rotationx = 25.0f;
    // Comes after the camera lines, because find no longer sees the player or its children once it
    // is inactive. leaveBed relies on this state too.
    player.setActive(false);
    game.find("Brekka")->transform().setPosition({3, 0, -3});
    game.find("BlackScreen")->getComponent<engine::UiImage>()->color.w = 0.0f;
    brekka::EnemyAIBrekka& brain = *game.brain();
    brain.playerHidingUnderBed = brain.brekkaLookUnderBed = brain.playerGetCaught = true;
    brain.attackingPlayer = brain.huntPlayer = brain.playerInHole = brain.spiderIsDead = true;
    // With 0, `hidden` keeps its null pointers and must not be dereferenced.
    if (number > 0) {
      hidden = bed(game, number);
      hidden.holder->setActive(true);
      hidden.camera->transform().setLocalEulerAngles(kTurnedToHer);
      hidden.button->setActive(true);
      *hidden.hiding = *hidden.lookAtBrekka = true;
      hidden.look->setEnabled(false);
      // Beds count from 1 and the array from 0, so bed 2 sets flags[1], which is hidingUnderBed2.
      bool* flags[] = {&brain.hidingUnderBed1, &brain.hidingUnderBed2, &brain.hidingUnderBed3};
      *flags[number - 1] = true;
    }
    game.anyNamed("AllBedButtons")->setActive(false);
    under = game.controller<brekka::playerCaughtUnderBed>();
    under->startSequence(under->EndDayUnderBed());
    // Zero point for since(), taken in the same frame in which the sequence is started.
    started = game.now();
  }
  // The constructor switched the player off, so the first successful lookup marks the moment the
  // sequence switches it on again. The limit is 7.2 s counted from this call, not from the catch.
  bool leaveBed() {
    return game.runUntil([&] { return game.driver.scene().find("Player") != nullptr; }, kLeaveBed + 0.5);
  }
  // Waits for the player to be switched off a second time, now for the bed. Call it only after
  // leaveBed: before that the player is still off from the constructor, and this would return true
  // at once.
  bool reset() {
    return game.runUntil([&] { return game.driver.scene().find("Player") == nullptr; }, 0.5);
  }
  double since() const { return game.now() - started; }

  SpineGame& game;
  Bed hidden{};
  brekka::playerCaughtUnderBed* under = nullptr;
  double started = 0.0;
};

TEST(UnderBed, CaughtUnderBedTwoOnDayThreeTheHouseIsResetAndDayFourBegins) {
  SpineGame game;
  ASSERT_TRUE(game.runDayOne());
  game.spine->daysCounter = 3;
  // The two traps differ only in tag, which shows that the sweep goes by tag.
  game.driver.scene().create("SprungTrap").setTag("BearTrapActivated");
  game.driver.scene().create("OpenTrap").setTag("beartrap");
  auto* doorOne = game.find("Door1")->getComponent<engine::ClipPlayer>();
  // Starts the opening clip so that the later switch to InnerdoorClose can be seen.
  doorOne->play("InnerdoorOpen");
  auto* furniture = game.find("FurnitureHolder")->getComponent<brekka::furnitureControlls>();
  // Put away from Tallrik2Pos, so that finding it there later proves it was moved.
  game.driver.scene().instantiate(*furniture->Tallrik2, {9, 0, 9}, glm::quat(1, 0, 0, 0));
  auto* items = game.find("SeeHolder")->getComponent<brekka::pickUp>();
  auto* doors = game.find("DoorOpener")->getComponent<brekka::openDoors>();
  auto* teddyMusic = game.find("TeddyMusicHolder")->getComponent<brekka::fadeUpDownTeddyMusic>();
  auto* huntMusic = game.find("BrekkaHuntMusicHolder")->getComponent<brekka::fadeUpDownBrekkaHunt>();
  auto* black = game.find("BlackScreen")->getComponent<engine::UiImage>();
  brekka::EnemyAIBrekka& brain = *game.brain();
  UnderBed caught(game, 2);
  EXPECT_EQ(game.find("MittPrick"), nullptr);

  ASSERT_TRUE(game.runUntil([&] { return teddyMusic->playerCaught; }, 2.0));
  // A change is only noticed at the end of a frame, hence the tolerance of one frame at 60 frames
  // per second.
  EXPECT_NEAR(caught.since(), 1.7, 1.0 / 60.0);
  EXPECT_TRUE(huntMusic->playerCaught);
  game.driver.seconds(0.25);
  EXPECT_FLOAT_EQ(black->alpha(), 1.0f);
  auto* ambience = game.find("SoundHolder2")->getComponent<brekka::backgroundSound>();
  ASSERT_TRUE(game.runUntil([&] { return ambience->fadeDown; }, 2.0));
  EXPECT_NEAR(caught.since(), 3.7, 1.0 / 60.0);

  // Out from under the bed: the view back, the button and the flags cleared, the item dropped.
  ASSERT_TRUE(caught.leaveBed());
  EXPECT_NEAR(caught.since(), kLeaveBed, 1.0 / 60.0);
  EXPECT_FALSE(caught.hidden.holder->activeSelf());
  EXPECT_LT(degreesFrom(*caught.hidden.camera, {0, 90, 0}), 0.01f);
  EXPECT_FALSE(*caught.hidden.lookAtBrekka);
  EXPECT_TRUE(caught.hidden.look->enabled());
  EXPECT_FALSE(caught.hidden.button->activeSelf());
  EXPECT_FALSE(*caught.hidden.hiding);
  EXPECT_TRUE(items->dropObject);
  EXPECT_TRUE(items->playerTaken && doors->playerTaken);
  EXPECT_EQ(game.find("Player/Main Camera")->getComponent<brekka::CameraFollowExample>()->rotationx, 0.0f);
  EXPECT_LT(degreesFrom(*game.find("Player/Main Camera"), {0, 0, 0}), 0.01f);
  // leaveBed stops in the very frame the player returns, when both flags still stand. One more
  // step must clear them, which pins the order to a single frame.
  EXPECT_TRUE(brain.playerHidingUnderBed && brain.hidingUnderBed2);
  game.driver.step();
  EXPECT_FALSE(brain.playerHidingUnderBed || brain.hidingUnderBed2) << "cleared as soon as the player is back";

  // Back in bed, Brekka at her start, the controls as a day starts them, the next day running.
  testing_support::journalTexts(game.driver.engine());
  ASSERT_TRUE(caught.reset());
  // The reset follows 0.1 s after leaving the bed, at 6.8 s; the single step taken above is part
  // of that time.
  EXPECT_NEAR(caught.since(), kLeaveBed + 0.1, 1.0 / 60.0);
  EXPECT_EQ(testing_support::journalTexts(game.driver.engine()),
            (std::vector<std::string>{"brekka mode off", "day 3 ends", "day 4 title shown"}))
      << "the next day's title begins at once";
  EXPECT_FALSE(teddyMusic->playerCaught || huntMusic->playerCaught) << "the catch is over for the music";
  EXPECT_NE(game.find("InBedRig"), nullptr);
  // Taken from the spine's own pointer, since the player is inactive again and find would return
  // null.
  engine::Transform& playerAt = game.spine->Player->transform();
  EXPECT_TRUE(near(playerAt.position(), {0, 0.1f, 2}));
  EXPECT_LT(engine::angleBetween(playerAt.rotation(), engine::fromEuler({0, 180, 0})), 0.01f);
  EXPECT_TRUE(near(game.find("Brekka")->transform().position(), {6, 0, 6}));
  EXPECT_FALSE(brain.enabled());
  EXPECT_FALSE(brain.playerGetCaught || brain.attackingPlayer || brain.huntPlayer || brain.brekkaLookUnderBed ||
               brain.playerInHole || brain.spiderIsDead);
  EXPECT_FALSE(items->playerTaken || doors->playerTaken);
  EXPECT_FLOAT_EQ(game.spine->joystickTexture->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(game.spine->joystickRingTexture->alpha(), 0.5f);
  // find returns null for inactive objects, so these checks mean switched off, not destroyed.
  // DropButton is off while its DropButtonHolder, in the next list, is on.
  for (const char* hidden : {"Joystick", "CrouchButton", "OptionButton", "SpraySoundholder", "BastuSteamHolder",
                             "DropButtonHolder/DropButton", "MittPrick"}) {
    EXPECT_EQ(game.find(hidden), nullptr) << hidden;
  }
  for (const char* shown : {"RemoteAndSprayButtonParent", "AllBedButtons", "DropButtonHolder", "ShootButtonHolder"}) {
    EXPECT_NE(game.find(shown), nullptr) << shown;
  }
  auto* bedClips = game.find("InBedRig/BedCamera")->getComponent<engine::ClipPlayer>();
  EXPECT_FLOAT_EQ(bedClips->speed("PlayerInBed"), -50.0f);
  EXPECT_FLOAT_EQ(game.spine->daysCounter, 4.0f);
  EXPECT_TRUE(doorOne->isPlaying("InnerdoorClose"));
  EXPECT_FALSE(doorOne->isPlaying("InnerdoorOpen"));
  EXPECT_EQ(game.driver.scene().findWithTag("BearTrapActivated"), nullptr);
  EXPECT_EQ(game.anyNamed("SprungTrap"), nullptr);
  // The list keeps its entry for the sprung trap after the object is destroyed, and get() then
  // gives null.
  ASSERT_EQ(caught.under->beartraps.size(), 1u);
  EXPECT_EQ(caught.under->beartraps[0].get(), nullptr) << "the swept trap reads as gone";
  EXPECT_NE(game.driver.scene().findWithTag("beartrap"), nullptr) << "only traps that caught the player go";
  // Only the move has happened so far, so the object still carries its clone name; the plain name
  // is looked up once the sequence has ended.
  glm::vec3 plateHome = game.find("Tallrik2Pos")->transform().position();
  EXPECT_TRUE(near(game.find("Tallrik2(Clone)")->transform().position(), plateHome)) << "the clean-up has begun";

  // The clean-up and the day run on the end of day's runner; day 4 wakes the player up.
  ASSERT_TRUE(game.runUntil([&] { return caught.under->sequences().running() == 0; }, 60.0));
  EXPECT_NE(game.find("Tallrik2"), nullptr);
  // Titles are noted only by runUntil, which looks at every frame for an alpha above 0.9. Waiting
  // with driver.seconds instead would miss the title.
  EXPECT_TRUE(game.titles.count("Day4Text"));
  EXPECT_NE(game.find("Player"), nullptr);
  EXPECT_TRUE(brain.enabled());
  EXPECT_LT(black->alpha(), 0.01f);
  EXPECT_NE(game.find("BloodOnBed"), nullptr);
  EXPECT_FLOAT_EQ(bedClips->speed("PlayerInBed"), 1.0f);

  // A chase on the new day brings the hunt music in again.
  huntMusic->startFade = true;
  ASSERT_TRUE(game.runUntil([&] { return huntMusic->musicOn; }, 5.0)) << "the hunt music stays out after a catch";
  EXPECT_FLOAT_EQ(huntMusic->object().getComponent<engine::AudioSource>()->volume(), 0.7f);
}

// Runs each case in a game of its own, and checks all three beds every time, so that a reset
// touching the wrong bed shows up.
TEST(UnderBed, OnlyTheBedInUseIsLeftAndWithoutOneTheResetGoesOn) {
  struct Case {
    int bed;  // 0: no bed view up
    glm::vec3 cameraAfter;
  };
  // The last row's angle is never read, because the bed loop runs from 1 to 3 and so never matches
  // bed 0.
  const Case cases[] = {{1, {0, -90, 0}}, {2, {0, 90, 0}}, {3, {0, 270, 0}}, {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("bed " + std::to_string(c.bed));
    SpineGame game;
    ASSERT_TRUE(game.runDayOne());
    // UnderBed turns the camera of the bed in use; this turns the others, all three of them for
    // bed 0.
    for (int other = 1; other <= 3; ++other) {
      if (other != c.bed) bed(game, other).camera->transform().setLocalEulerAngles(kTurnedToHer);
    }
    UnderBed caught(game, c.bed);
    ASSERT_TRUE(caught.leaveBed());
    ASSERT_TRUE(caught.reset());
    for (int number = 1; number <= 3; ++number) {
      // Looked up afresh because caught.hidden covers just one bed, and none at all for bed 0.
      Bed b = bed(game, number);
      EXPECT_FALSE(b.holder->activeSelf()) << number;
      EXPECT_FALSE(b.button->activeSelf()) << number;
      EXPECT_FALSE(*b.hiding) << number;
      // For bed 2, camera 2 must be back at yaw 90 while cameras 1 and 3 still stand at yaw 30.
      glm::vec3 expected = number == c.bed ? c.cameraAfter : kTurnedToHer;
      EXPECT_LT(degreesFrom(*b.camera, expected), 0.01f) << number;
    }
    EXPECT_FLOAT_EQ(game.spine->daysCounter, 2.0f) << "the next day starts";
  }
}

}  // namespace
