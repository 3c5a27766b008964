// The open button's dispatcher. At the window: the view ray (past trigger volumes and the
// player's own capsule) finds the casement, the button shows only while a jump is possible
// there, and a press of the button jumps the player once; pressOpenDoor counts the touches that
// end on it. In the door room: the door rows and their guard, the trunk's and the garage port's
// messages and their timer, the sauna's lever and bar, the hurts of the fan and the crow, and
// the one-shot objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/doors/OpenDoorsFixture.h"
#include "tests/player/WindowFixture.h"
#include "tests/support/JournalTexts.h"

namespace {

using open_doors_fixture::DoorRoom;
using window_fixture::WindowHouse;

// Reading the journal uses it up: a second call returns only the jumps made since the first. The
// tests rely on this when they expect an empty list after a jump they have already read.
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
  // Yaw 0 looks from the room toward the window and 180 looks back at it from outside. Being in a
  // volume is not enough, and neither is facing the window: the button needs both.
  const Case cases[] = {
      {"in CanJumpOut, facing the window", window_fixture::kInPos, 0, true},
      {"inside, short of the volume, facing the window", {0, 0.1f, 1.5f}, 0, false},
      {"in CanJumpOut, facing away (the ray meets nothing)", window_fixture::kInPos, 180, false},
      {"in CanJumpIn, facing the window", window_fixture::kOutPos, 180, true},
      {"in CanJumpIn, facing away", window_fixture::kOutPos, 0, false},
  };
  // One house serves the whole table, so the button's state carries over between rows. The fourth
  // row must bring it back after two rows in which it was hidden.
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

  // The press is set by hand, and no step runs before the item stands in the ray. Otherwise the
  // ray would reach the casement with a press pending and the player would jump.
  house.doors->openTheDoor = true;
  house.scene().beginBuild();
  engine::SceneObject& item = house.box("Item", "hammer", {0, 2, 4.6f}, {2, 3, 0.2f});
  house.scene().endBuild();
  house.steps(2);
  EXPECT_TRUE(buttonShown(house)) << "an item leaves the button as it was";
  EXPECT_TRUE(house.doors->openTheDoor) << "and the press pending";

  // Only the tag changes while the same box stays in the same place, so the different outcome
  // comes from the tag alone.
  item.setTag("golv");
  house.steps(1);
  EXPECT_FALSE(buttonShown(house));
  EXPECT_FALSE(house.doors->openTheDoor) << "a floor drops the press";
  EXPECT_TRUE(jumps(house).empty());
}

TEST(OpenDoorsWindow, WhileThePlayerIsTakenTheButtonStaysHidden) {
  WindowHouse house;
  house.steps(1);
  // The button must be seen first, or its absence later would prove nothing about playerTaken.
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
  // The jump needs time to finish, and the player object has to be active again before the state
  // outside means anything.
  ASSERT_TRUE(house.player->activeSelf());
  EXPECT_TRUE(house.doors->canJumpIn);
  EXPECT_TRUE(buttonShown(house));
  // The flag is still set after the jump, so a raised openTheDoor alone does not mean an unused
  // press. The next second must pass without a jump, and only a new press brings the player back
  // in.
  EXPECT_TRUE(house.doors->openTheDoor);
  house.driver.seconds(1.0);
  EXPECT_TRUE(jumps(house).empty());

  house.pressButton();
  EXPECT_EQ(jumps(house), std::vector<std::string>{"player jumps in at the window"});
  EXPECT_FALSE(house.doors->canJumpIn);
}

TEST(OpenDoorsWindow, ACrouchingPlayerCannotJumpAndTheButtonStaysAsItWas) {
  WindowHouse house;
  // The crouch begins before the first step, so the button has never been shown. The second half
  // begins it with the button visible; together they show that crouching leaves the button alone
  // and does not simply hide it.
  house.crawl->PlayerHukarSig = true;
  house.steps(2);
  EXPECT_FALSE(buttonShown(house)) << "hidden before the crouch, hidden still";
  house.crawl->PlayerHukarSig = false;
  house.steps(1);
  ASSERT_TRUE(buttonShown(house));
  house.crawl->PlayerHukarSig = true;
  // A press made while crouching is neither carried out nor dropped. It stays pending and fires on
  // the first step after the player stands up.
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
  // Only the place where the finger lifts decides. Sliding onto the button counts as a press and
  // sliding off it cancels, wherever the touch began.
  const Case cases[] = {
      {"a tap on it", on, on, true},
      {"slid onto it and lifted", off, on, true},
      {"slid off it and lifted", on, off, false},
      {"a tap elsewhere", off, off, false},
  };
  for (const Case& c : cases) {
    WindowHouse house;
    house.doorRay->setActive(false);  // the dispatcher keeps out of it
    // With the dispatcher switched off nothing would show the button, so it is shown by hand to
    // receive the touch.
    house.openButton->setActive(true);
    // playSound starts out true so that a press can be seen clearing it, while a touch that misses
    // must leave it set.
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

// With the default empty prefix this returns the whole journal since the last read, so an exact
// comparison also catches events that should not have happened.
std::vector<std::string> events(DoorRoom& room, std::string_view prefix = "") {
  return testing_support::journalTexts(room.driver.engine(), prefix);
}

TEST(OpenDoorsRows, ADoorRowShowsTheButtonAndAPressPlaysItsClipOnTheHitObject) {
  struct Case {
    const char* tag;
    const char* clip;
    bool guarded;
  };
  // A tag names the door's present state and the clip what a press does to it, so innerdoorOpen
  // plays InnerdoorClose. Upper and lower case count: the last row's tag and clip differ in one
  // letter's case.
  const Case cases[] = {
      {"innerdoorClosed", "InnerdoorOpen", false}, {"innerdoorOpen", "InnerdoorClose", false},
      {"innerdoorLocked", "InnerdoorLocked", true}, {"steeldoorLocked", "InnerdoorLocked", true},
      {"smalldoorLocked", "SmallDoorLocked", true}, {"prisondoorlocked", "prisondoorLocked", true},
  };
  for (const Case& c : cases) {
    DoorRoom room;
    room.target->setTag(c.tag);
    room.steps(2);
    EXPECT_TRUE(room.buttonShown()) << c.tag;
    EXPECT_FALSE(DoorRoom::playing(*room.target, c.clip)) << c.tag << ": no press, no clip";
    room.press();
    EXPECT_TRUE(DoorRoom::playing(*room.target, c.clip)) << c.tag;
    // With the view still on it and no new press, a guarded row does not play again.
    DoorRoom::stopClips(*room.target);
    room.steps(3);
    // The press stays pending and nothing here changes the tag, so an unguarded row starts its
    // clip again after it was stopped. A guarded row has already answered this press and stays
    // still.
    EXPECT_EQ(DoorRoom::playing(*room.target, c.clip), !c.guarded) << c.tag;
    DoorRoom::stopClips(*room.target);
    room.press();
    EXPECT_TRUE(DoorRoom::playing(*room.target, c.clip)) << c.tag << ": a second press plays it again";
  }
}

TEST(OpenDoorsRows, TheLowerDrawerAloneUsesUpThePressAsItCloses) {
  DoorRoom room;
  room.target->setTag("loda2Open");
  room.press();
  EXPECT_TRUE(DoorRoom::playing(*room.target, "Loda2Close"));
  EXPECT_FALSE(room.doors->openTheDoor);
  // The new tag would open an inner door if a press were still pending, so the still door confirms
  // that the drawer used it up.
  room.target->setTag("innerdoorClosed");
  room.steps(1);
  EXPECT_FALSE(DoorRoom::playing(*room.target, "InnerdoorOpen"));
}

TEST(OpenDoorsRows, WhileThePlayerIsTakenTheButtonStaysHiddenOnADoorAndThePressWaits) {
  DoorRoom room;
  room.target->setTag("innerdoorClosed");
  room.doors->playerTaken = true;
  room.press();
  room.steps(2);
  EXPECT_FALSE(room.buttonShown());
  EXPECT_FALSE(DoorRoom::playing(*room.target, "InnerdoorOpen"));
  // The press is kept rather than cleared while the player is taken, unlike a press on a floor,
  // which is dropped.
  EXPECT_TRUE(room.doors->openTheDoor);
}

TEST(OpenDoorsRows, TheTrunkWithoutTheCarKeyShowsItsMessageForThreeSecondsOncePerPress) {
  DoorRoom room;
  room.target->setTag("bakluckaLocked");
  room.press();
  EXPECT_FALSE(DoorRoom::playing(*room.target, "bakluckaOpen"));
  EXPECT_TRUE(room.carkeyText->activeSelf());
  // A hundred steps are about 2 s, so the message is still up while the press stays pending. The
  // next 60 bring the total to about 3.2 s, past the 3 s limit.
  room.steps(100);
  EXPECT_EQ(events(room), (std::vector<std::string>{"hint NeedcarKeyText", "locked Target"})) << "once per press";
  room.steps(60);
  EXPECT_FALSE(room.carkeyText->activeSelf()) << "hidden after 3 s";
  EXPECT_EQ(events(room), std::vector<std::string>{"hint gone"});

  // The tag is still bakluckaLocked, so the same row handles both outcomes and the key in the
  // hands decides between them.
  room.hands->havecarKey = true;
  room.press();
  EXPECT_TRUE(DoorRoom::playing(*room.target, "bakluckaOpen"));
  EXPECT_FALSE(room.carkeyText->activeSelf());
}

TEST(OpenDoorsRows, TheGaragePortRefusesUntilItsLockAllowsThenRollsUpAndGoes) {
  DoorRoom room;
  room.target->setTag("garageport");
  room.press();
  room.steps(5);
  EXPECT_TRUE(room.portText->activeSelf());
  EXPECT_EQ(events(room, "locked"), std::vector<std::string>{"locked Target"}) << "once per press";
  // The ray hits the port, but the clip belongs to a separate leaf object, so that is where
  // playback has to be looked for.
  EXPECT_FALSE(DoorRoom::playing(*room.portLeaf, "garageportOpen"));

  room.doors->garageportLock = true;
  // The port is freed at the end of the frame: a reference to it reads empty.
  engine::Ref<engine::SceneObject> port = room.target;
  room.press();
  EXPECT_TRUE(DoorRoom::playing(*room.portLeaf, "garageportOpen"));
  // From here on room.target must not be followed, as its object is gone.
  EXPECT_FALSE(port);
  EXPECT_FALSE(room.doors->openTheDoor) << "the press goes with the port";
  EXPECT_EQ(events(room, "opened"), std::vector<std::string>{"opened Target"});
}

TEST(OpenDoorsSauna, TheHeaterLeverSwitchesTheSteamAndBrekkasSaunaHeat) {
  DoorRoom room;
  // The timer starts at 3 so that the 20 expected after switching off can only have been written
  // by the lever.
  room.brain->bastuTimer = 3.0f;
  room.target->setTag("bastuspakOff");
  room.press();
  // The extra steps matter because the tag flips at once to the row for switching off. If the same
  // press were taken again there, the lever would go straight back.
  room.steps(3);
  EXPECT_TRUE(DoorRoom::playing(*room.bastuSpak, "BastuSpakOn"));
  EXPECT_EQ(room.target->tag(), "bastuspakOn") << "and the same press does not switch it back";
  EXPECT_TRUE(room.steam->emission);
  EXPECT_TRUE(room.brain->bastuswitchOn);

  room.press();
  EXPECT_TRUE(DoorRoom::playing(*room.bastuSpak, "BastuSpakOff"));
  EXPECT_EQ(room.target->tag(), "bastuspakOff");
  EXPECT_FALSE(room.steam->emission);
  EXPECT_FALSE(room.brain->bastuswitchOn);
  EXPECT_FLOAT_EQ(room.brain->bastuTimer, 20.0f);
  EXPECT_EQ(events(room), (std::vector<std::string>{"sauna heater on", "sauna heater off"}));
}

TEST(OpenDoorsSauna, TheBarGoesDownOnlyOverTheShutDoorAndBarsBrekkaInside) {
  DoorRoom room;
  room.target->setTag("bastubomUppe");
  room.bastuDoor->setTag("innerdoorOpen");
  room.steps(1);
  EXPECT_FALSE(room.buttonShown()) << "an open door leaves the button as it was";
  room.press();
  EXPECT_EQ(room.target->tag(), "bastubomUppe");
  EXPECT_TRUE(room.doors->openTheDoor) << "the press waits";

  room.bastuDoor->setTag("innerdoorClosed");
  room.brain->brekkaInBastu = true;
  room.steps(1);
  EXPECT_TRUE(DoorRoom::playing(*room.bastuBom, "BastuBomNer"));
  // While the bar moves, the hit object carries no usable tag, so a press cannot reverse it
  // halfway. The bar's new tag arrives about a second later, which the 52 steps just cover.
  EXPECT_EQ(room.target->tag(), "Untagged");
  EXPECT_EQ(room.bastuDoor->tag(), "bastudoorLocked");
  EXPECT_TRUE(room.carv->carve);
  EXPECT_TRUE(room.noise->activeSelf());
  EXPECT_TRUE(room.brain->bastuBomNere);
  EXPECT_FALSE(room.doors->openTheDoor);
  room.steps(52);
  EXPECT_EQ(room.bastuBom->tag(), "bastubomNere") << "a second after";
  EXPECT_FALSE(room.noise->activeSelf());

  // The hit object and the bar are separate here. The delayed tag lands on the bar, so the hit
  // object has to be tagged by hand before the bar can be raised.
  room.target->setTag("bastubomNere");
  room.brain->bastuSafeTimer = 4.0f;
  room.press();
  EXPECT_TRUE(DoorRoom::playing(*room.bastuBom, "BastuBomUpp"));
  EXPECT_FALSE(room.carv->carve);
  EXPECT_FALSE(room.brain->bastuBomNere);
  EXPECT_FLOAT_EQ(room.brain->bastuSafeTimer, 0.0f);
  room.steps(52);
  EXPECT_EQ(room.bastuBom->tag(), "bastubomUppe");
  EXPECT_EQ(room.bastuDoor->tag(), "innerdoorClosed");
  EXPECT_EQ(events(room), (std::vector<std::string>{"sauna door barred", "sauna door unbarred"}));
}

TEST(OpenDoorsHurts, TheFanHurtsOnceAndTheCrowAgainTwoSecondsAfterItsLastPeck) {
  DoorRoom room;
  room.target->setTag("fanhurt");
  room.press();
  room.press();
  // Two presses on the fan add only one hurt, which leaves the count at 1 for the crow to build
  // on.
  EXPECT_EQ(room.blood->stuck, 1);
  EXPECT_TRUE(DoorRoom::playing(*room.camera, "playerHurt"));
  EXPECT_EQ(events(room), std::vector<std::string>{"hurt by the fan"});

  room.target->setTag("playersteal");
  room.press();
  EXPECT_EQ(room.blood->stuck, 2);
  room.steps(50);
  room.press();
  EXPECT_EQ(room.blood->stuck, 2) << "resting for 2 s";
  // The 50 and 55 steps make about 2.1 s since the first peck but only 1.1 s since the refused
  // press. The rest therefore runs from the last real peck, and a refused press does not prolong
  // it.
  room.steps(55);
  room.press();
  EXPECT_EQ(room.blood->stuck, 3);
  EXPECT_EQ(events(room), (std::vector<std::string>{"crow pecks the player", "crow pecks the player"}));
}

TEST(OpenDoorsOneShots, EachPlaysItsClipsDoesItsPartAndIsDoneWith) {
  struct Case {
    const char* tag;
    const char* clip;
    const char* event;
    engine::SceneObject* DoorRoom::*animated;  // nullptr: the hit object
    // These are pointers to members because each row builds its own room, so the table cannot hold
    // the objects themselves. A null here means that the row has no object to reveal.
    engine::SceneObject* DoorRoom::*shown;
  };
  const Case cases[] = {
      {"microdoor", "MicroDoorOpen", "opened Target", nullptr, &DoorRoom::sparks},
      {"giljotinspak", "giljotinOn", "pulled Target", &DoorRoom::giljotin, nullptr},
      {"secretdoorbutton", "SecretDoorOpenLittle", "pressed Target", &DoorRoom::secretDoor, &DoorRoom::secretTrigger},
      {"handskfack", "handskfackOpen", "opened Target", nullptr, nullptr},
      {"tavelspak", "BookShelfMove", "pulled Target", &DoorRoom::bokhylla, nullptr},
      {"burdoor", "BurDoorOpen", "opened Target", nullptr, nullptr},
      {"gallerhole", "GallerHole", "opened Target", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    DoorRoom room;
    room.target->setTag(c.tag);
    room.steps(1);
    EXPECT_TRUE(room.buttonShown()) << c.tag;
    room.press();
    engine::SceneObject& animated = c.animated ? *(room.*c.animated) : *room.target;
    EXPECT_TRUE(DoorRoom::playing(animated, c.clip)) << c.tag;
    if (c.shown) {
      EXPECT_TRUE((room.*c.shown)->activeSelf()) << c.tag;
    }
    // One more step lets the ray meet the object again with its tag gone, and that is what hides
    // the button and drops the press.
    room.steps(1);
    EXPECT_EQ(room.target->tag(), "Untagged") << c.tag;
    EXPECT_FALSE(room.buttonShown()) << c.tag;
    EXPECT_FALSE(room.doors->openTheDoor) << c.tag;
    EXPECT_EQ(events(room), std::vector<std::string>{c.event}) << c.tag;
  }
}

TEST(OpenDoorsOneShots, TheLooseCarDoorFallsOff) {
  DoorRoom room;
  room.target->setTag("brokencardoor");
  auto& body = room.target->addComponent<engine::RigidBody>();
  // The body starts out kinematic, held where it is. Clearing that hands it over to gravity, which
  // is how the door comes to fall.
  body.setKinematic(true);
  room.press();
  EXPECT_FALSE(body.isKinematic);
  EXPECT_EQ(room.target->tag(), "Untagged");
  EXPECT_EQ(events(room), std::vector<std::string>{"pulled off Target"});
}

}  // namespace
