// The open button's dispatcher at the window: the view ray (past trigger volumes and the player's
// own capsule) finds the casement, the button shows only while a jump is possible there, and a
// press of the button jumps the player once; pressOpenDoor counts the touches that end on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/player/WindowFixture.h"
#include "tests/support/JournalTexts.h"

namespace {

using window_fixture::WindowHouse;

std::vector<std::string> jumps(WindowHouse& house) {
  return testing_support::journalTexts(house.driver.engine(), "player jumps");
}

bool buttonShown(const WindowHouse& house) { return house.openButton->activeSelf(); }

TEST(OpenDoorsWindow, TheButtonShowsOnlyWhereAJumpCanStartAndTheRayRestsOnTheWindow) {
  struct Case {
    const char* where;
    glm::vec3 feet;
    float yaw;
    bool shown;
  };
  const Case cases[] = {
      {"in CanJumpOut, facing the window", window_fixture::kInPos, 0, true},
      {"inside, short of the volume, facing the window", {0, 0.1f, 1.5f}, 0, false},
      {"in CanJumpOut, facing away (the ray meets nothing)", window_fixture::kInPos, 180, false},
      {"in CanJumpIn, facing the window", window_fixture::kOutPos, 180, true},
      {"in CanJumpIn, facing away", window_fixture::kOutPos, 0, false},
  };
  WindowHouse house;
  for (const Case& c : cases) {
    house.placePlayer(c.feet, c.yaw);
    house.steps(1);
    EXPECT_EQ(buttonShown(house), c.shown) << c.where;
  }
}

TEST(OpenDoorsWindow, TheRayPassesTriggerVolumesAndOnlyFloorsAndUntaggedThingsHideTheButton) {
  WindowHouse house;
  house.scene().beginBuild();
  house.box("SoundVolume", "Untagged", {0, 2, 4.6f}, {2, 3, 0.2f}, true);  // layer 0, before the casement
  house.scene().endBuild();
  house.steps(2);
  EXPECT_TRUE(buttonShown(house)) << "the ray runs through a trigger volume to the casement";

  house.doors->openTheDoor = true;
  house.scene().beginBuild();
  engine::SceneObject& item = house.box("Item", "hammer", {0, 2, 4.6f}, {2, 3, 0.2f});
  house.scene().endBuild();
  house.steps(2);
  EXPECT_TRUE(buttonShown(house)) << "an item leaves the button as it was";
  EXPECT_TRUE(house.doors->openTheDoor) << "and the press pending";

  item.setTag("golv");
  house.steps(1);
  EXPECT_FALSE(buttonShown(house));
  EXPECT_FALSE(house.doors->openTheDoor) << "a floor drops the press";
  EXPECT_TRUE(jumps(house).empty());
}

TEST(OpenDoorsWindow, WhileThePlayerIsTakenTheButtonStaysHidden) {
  WindowHouse house;
  house.steps(1);
  ASSERT_TRUE(buttonShown(house));
  house.doors->playerTaken = true;
  house.doors->openTheDoor = true;
  house.steps(2);
  EXPECT_FALSE(buttonShown(house));
  EXPECT_TRUE(jumps(house).empty());
}

TEST(OpenDoorsWindow, OnePressJumpsOnceAndTheNextPressJumpsBack) {
  WindowHouse house;
  house.steps(1);
  house.pressButton();
  EXPECT_EQ(jumps(house), std::vector<std::string>{"player jumps out of the window"});
  EXPECT_FALSE(buttonShown(house));
  EXPECT_FALSE(house.doors->canJumpOut);
  EXPECT_FALSE(house.crouchButton->activeSelf()) << "no crouching during the climb";

  // Outside, in CanJumpIn and facing the window, the used press does not jump the player back.
  house.driver.seconds(2.2);
  ASSERT_TRUE(house.player->activeSelf());
  EXPECT_TRUE(house.doors->canJumpIn);
  EXPECT_TRUE(buttonShown(house));
  EXPECT_TRUE(house.doors->openTheDoor);
  house.driver.seconds(1.0);
  EXPECT_TRUE(jumps(house).empty());

  house.pressButton();
  EXPECT_EQ(jumps(house), std::vector<std::string>{"player jumps in at the window"});
  EXPECT_FALSE(house.doors->canJumpIn);
}

TEST(OpenDoorsWindow, ACrouchingPlayerCannotJumpAndTheButtonStaysAsItWas) {
  WindowHouse house;
  house.crawl->PlayerHukarSig = true;
  house.steps(2);
  EXPECT_FALSE(buttonShown(house)) << "hidden before the crouch, hidden still";
  house.crawl->PlayerHukarSig = false;
  house.steps(1);
  ASSERT_TRUE(buttonShown(house));
  house.crawl->PlayerHukarSig = true;
  house.pressButton();
  house.steps(5);
  EXPECT_TRUE(buttonShown(house)) << "shown before the crouch, shown still";
  EXPECT_TRUE(jumps(house).empty());
  EXPECT_TRUE(house.doors->canJumpOut);

  house.crawl->PlayerHukarSig = false;
  house.steps(1);
  EXPECT_EQ(jumps(house), std::vector<std::string>{"player jumps out of the window"}) << "the press waited";
}

TEST(PressOpenDoor, ATouchThatEndsOnTheButtonIsAPress) {
  struct Case {
    const char* touch;
    glm::vec2 down;
    glm::vec2 up;
    bool press;
  };
  const glm::vec2 on = window_fixture::kButtonCentre;
  const glm::vec2 off{100, 100};
  const Case cases[] = {
      {"a tap on it", on, on, true},
      {"slid onto it and lifted", off, on, true},
      {"slid off it and lifted", on, off, false},
      {"a tap elsewhere", off, off, false},
  };
  for (const Case& c : cases) {
    WindowHouse house;
    house.doorRay->setActive(false);  // the dispatcher keeps out of it
    house.openButton->setActive(true);
    house.doors->playSound = true;
    house.touch(c.down, c.up);
    EXPECT_EQ(house.doors->openTheDoor, c.press) << c.touch;
    EXPECT_EQ(house.doors->playSound, !c.press) << c.touch;
  }
}

TEST(PressOpenDoor, AFingerStillDownIsNoPress) {
  WindowHouse house;
  house.doorRay->setActive(false);
  house.openButton->setActive(true);
  house.input.fingerDown(1, window_fixture::kButtonCentre);
  house.steps(3);
  EXPECT_FALSE(house.doors->openTheDoor);
}

}  // namespace
