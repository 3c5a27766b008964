// The exit door's locks by difficulty and the extra-locks option: which locks the set-up puts up,
// which flags open the door, a refused key that can be tried again, and the frozen escape.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "doors/CheckExitDoor.h"
#include "doors/openDoors.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "items/pickUp.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/JournalTexts.h"

namespace {

using brekka::CheckExitDoor;

// The state of the locks in one row. True means the lock is off or satisfied, except for
// padlockPlaced, which says that the padlock has been hung and so has to be dealt with.
struct Locks {
  bool planks, lamps, hangLock, padlockPlaced, padlock, battery, extreme;
};

// One value covers both planks and one covers both lamps, so the pairs move together.
void set(CheckExitDoor& door, const Locks& l) {
  door.planka1Bort = door.planka2Bort = l.planks;
  door.lampa1ok = door.lampa2ok = l.lamps;
  door.hangLockBort = l.hangLock;
  door.extraLockPlaced = l.padlockPlaced;
  door.DpadlockBort = l.padlock;
  door.batteryLockOk = l.battery;
  door.extremeLockOk = l.extreme;
}

/// The door on a game controller, with its three extra locks and the ten places, all hidden.
struct DoorRig {
  // The preferences are stored before the door is added and the references are filled before any
  // frame runs, so the set-up finds both when it first looks.
  DoorRig(int difficulty, int twoLocks) {
    driver.engine().preferences().setInt("DiffData", difficulty);
    driver.engine().preferences().setInt("twoLocksOnOff", twoLocks);
    door = &driver.scene().create("GameController").addComponent<CheckExitDoor>();
    door->extraLock = hidden("ExtraLock");
    door->extraLockHard = hidden("ExtraLockHard");
    door->extraLockExtreme = hidden("ExtraLockExtreme");
    // The arrays hold pointers to the door's own references, so the loop below fills the fields
    // themselves and not copies.
    engine::Ref<engine::SceneObject>* notes[] = {&door->padlockCodePL1, &door->padlockCodePL2, &door->padlockCodePL3,
                                                 &door->padlockCodePL4, &door->padlockCodePL5};
    engine::Ref<engine::SceneObject>* batteries[] = {&door->battery1, &door->battery2, &door->battery3,
                                                     &door->battery4, &door->battery5};
    // Notes and batteries are made in turn, after the three locks. That order decides how the
    // names come out of shown(), and the expected lists depend on it.
    for (int i = 0; i < 5; ++i) {
      *notes[i] = hidden("padlockCodePL" + std::to_string(i + 1));
      *batteries[i] = hidden("battery" + std::to_string(i + 1));
    }
    door->CantopenDoorYetText = hidden("CantopenDoorYetText");
  }
  // The scene owns the object and the caller gets a borrowed pointer. Since everything starts
  // hidden, whatever is shown later was put up by the door.
  engine::SceneObject* hidden(const std::string& name) {
    engine::SceneObject& o = driver.scene().create(name);
    o.setActive(false);
    return &o;
  }
  /// The names of the shown locks and places, in the order they were made.
  std::vector<std::string> shown() {
    std::vector<std::string> names;
    // The game controller is left out because it is active from the start and is not a lock.
    for (const auto& o : driver.scene().objects()) {
      if (o->name() != "GameController" && o->activeSelf()) names.push_back(o->name());
    }
    return names;
  }
  testing_support::FrameDriver driver;
  CheckExitDoor* door = nullptr;
};

TEST(CheckExitDoor, TheSetUpPutsUpTheLocksOfTheDifficultyOnceWithTheirMeansAtTheDrawnPlace) {
  struct Case {
    int difficulty;
    int twoLocks;
    std::vector<std::string> shown;
    bool padlockPlaced;
  };
  // The note and the battery share one place number, here 3. They follow the locks in the order of
  // creation.
  const std::vector<std::string> all{"ExtraLock", "ExtraLockHard", "ExtraLockExtreme", "padlockCodePL3", "battery3"};
  // The padlock brings the note with its code, and the hard lock brings the battery; the extreme
  // lock brings nothing. Difficulty 0 gets the first, 2 the first two and 3 all of them. The
  // option raises 0, 1 and 2 to all three but adds nothing at 4.
  const Case cases[] = {
      {1, 0, {}, false},
      {1, 1, all, true},
      {0, 0, {"ExtraLock", "padlockCodePL3"}, true},
      {0, 1, all, true},
      {2, 0, {"ExtraLock", "ExtraLockHard", "padlockCodePL3", "battery3"}, true},
      {2, 1, all, true},
      {3, 0, all, true},
      {4, 1, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", two locks " << c.twoLocks);
    DoorRig rig(c.difficulty, c.twoLocks);
    rig.door->randomNR = 2;
    // The second frame would reveal a set-up that runs again or goes on adding locks.
    rig.driver.frames(2);
    EXPECT_EQ(rig.shown(), c.shown);
    EXPECT_EQ(rig.door->extraLockPlaced, c.padlockPlaced);
    // One of the four difficulty flags is up for 0 to 3. Difficulty 4 raises none of them.
    EXPECT_EQ(rig.door->easyDiff || rig.door->normalDiff || rig.door->hardDiff || rig.door->extremeDiff,
              c.difficulty <= 3);
  }
}

TEST(CheckExitDoor, TheOrderOfTheSetUpFollowsTheDifficulty) {
  using enum CheckExitDoor::ExtraLock;
  // The function needs no door or scene. Locks added by the option come first and the difficulty's
  // own follow: at 0 the battery and extreme locks are extra and the padlock is its own, while at
  // 2 only the extreme lock is extra.
  EXPECT_EQ(CheckExitDoor::locksToSetUp(0, 1), (std::vector{Battery, Extreme, Padlock}));
  EXPECT_EQ(CheckExitDoor::locksToSetUp(2, 1), (std::vector{Extreme, Padlock, Battery}));
  EXPECT_EQ(CheckExitDoor::locksToSetUp(3, 0), (std::vector{Padlock, Battery, Extreme}));
}

TEST(CheckExitDoor, EveryGameDrawsOnePlaceOfFiveFromTheSeedForNoteAndBattery) {
  std::vector<int> drawn;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    testing_support::FrameDriver driver(60.0, seed);
    auto& door = driver.scene().create("GameController").addComponent<CheckExitDoor>();
    // The place is drawn by the end of the first frame, even though this door has no locks, notes
    // or batteries assigned.
    driver.step();
    ASSERT_GE(door.randomNR, 1);
    ASSERT_LE(door.randomNR, 5);
    drawn.push_back(door.randomNR);
    // A second engine with the same seed has to draw the same place, so a game can be repeated
    // from its seed.
    testing_support::FrameDriver again(60.0, seed);
    auto& same = again.scene().create("GameController").addComponent<CheckExitDoor>();
    again.step();
    EXPECT_EQ(same.randomNR, door.randomNR) << "seed " << seed;
  }
  // If all draws equalled the first, their count would be the full size of the list. One different
  // draw among the eight seeds is enough.
  EXPECT_NE(std::count(drawn.begin(), drawn.end(), drawn.front()), std::ssize(drawn)) << "not always one place";
}

TEST(CheckExitDoor, EachDifficultyNeedsItsOwnLocksOff) {
  struct Case {
    int difficulty;
    int twoLocks;
    Locks locks;
    bool opens;
  };
  // From here each row takes one step more: no padlock hung, padlock hung, padlock off, battery
  // lock satisfied, extreme lock satisfied.
  const Locks base{true, true, true, false, false, false, false};
  const Locks padlockHung{true, true, true, true, false, false, false};
  const Locks padlockOff{true, true, true, true, true, false, false};
  const Locks hardOff{true, true, true, true, true, true, false};
  const Locks allOff{true, true, true, true, true, true, true};
  const Locks onePlankLeft{false, true, true, false, false, false, false};
  // Each difficulty is tried one step short and then with enough. At 2, padlockOff still lacks the
  // battery and stays shut, while hardOff opens. With the option on, hardOff is refused because
  // the extreme lock then counts too. At 4 the option is ignored, so base is enough.
  const Case cases[] = {
      {1, 0, base, true},           {1, 0, onePlankLeft, false}, {0, 0, padlockHung, false},
      {0, 0, padlockOff, true},     {1, 1, hardOff, false},      {1, 1, allOff, true},
      {2, 0, padlockOff, false},    {2, 0, hardOff, true},       {2, 1, hardOff, false},
      {3, 0, hardOff, false},       {3, 0, allOff, true},        {0, 1, allOff, true},
      {4, 1, base, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", two locks " << c.twoLocks);
    testing_support::FrameDriver driver;
    driver.engine().preferences().setInt("DiffData", c.difficulty);
    driver.engine().preferences().setInt("twoLocksOnOff", c.twoLocks);
    // No frame runs after this, so the set-up cannot change the flags before the door is asked.
    auto& door = driver.scene().create("GameController").addComponent<CheckExitDoor>();
    set(door, c.locks);
    EXPECT_EQ(door.allLocksOpen(), c.opens);
  }
}

TEST(CheckExitDoor, ARefusedKeyShowsTheMessageEachTimeAndTheLastLockLetsTheSameKeyEscape) {
  // Difficulty 1 without the option has no extra locks, so the planks are all that holds this
  // door.
  DoorRig rig(1, 0);
  set(*rig.door, {false, true, true, false, false, false, false});
  // Empties the journal, so the later comparisons see only the lines of the escape.
  testing_support::journalTexts(rig.driver.engine());
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The message is hidden by hand before each attempt, so the second one proves that it is shown
    // anew and was not just left on.
    rig.door->CantopenDoorYetText->setActive(false);
    rig.door->startSequence(rig.door->openExitdoor());
    rig.driver.step();
    EXPECT_TRUE(rig.door->CantopenDoorYetText->activeSelf()) << "attempt " << attempt;
    // A refusal must not leave the door marked as escaping, or the later attempt with the planks
    // gone could not begin.
    EXPECT_FALSE(rig.door->escaping());
  }
  rig.door->planka1Bort = rig.door->planka2Bort = true;
  rig.door->startSequence(rig.door->openExitdoor());
  // Stops a tenth of a second short of the end, when only the opening has been journaled. The 0.2
  // seconds that follow cross it, and since reading emptied the journal, the second comparison
  // holds the final line alone.
  rig.driver.seconds(CheckExitDoor::kEscapeSeconds - 0.1);
  EXPECT_EQ(testing_support::journalTexts(rig.driver.engine()), (std::vector<std::string>{"exit door opens"}));
  rig.driver.seconds(0.2);
  EXPECT_EQ(testing_support::journalTexts(rig.driver.engine()),
            (std::vector<std::string>{"escaped through the exit door"}));
}

TEST(CheckExitDoor, DuringTheEscapeNobodyMovesTurnsOrActs) {
  DoorRig rig(1, 0);
  set(*rig.door, {true, true, true, false, false, false, false});
  auto& scene = rig.driver.scene();
  engine::SceneObject& player = scene.create("Player");
  auto& controller = player.addComponent<brekka::FPSControllerNEW>();
  engine::SceneObject& camera = scene.create("Main Camera");
  auto& look = camera.addComponent<brekka::CameraFollowExample>();
  auto& doors = scene.create("DoorRay").addComponent<brekka::openDoors>();
  auto& items = scene.create("HandHolder").addComponent<brekka::pickUp>();
  engine::SceneObject& brekka = scene.create("BrekkaParent");
  auto& brain = brekka.addComponent<brekka::EnemyAIBrekka>();
  engine::SceneObject& black = scene.create("BlackScreen");
  auto& blackImage = black.addComponent<engine::UiImage>();
  // The screen starts fully clear, so full black at the end can only come from the escape.
  blackImage.color.w = 0.0f;
  // These five take input or show the trap. They are kept in one array so that they can be wired
  // here and checked together below.
  engine::SceneObject* controls[] = {&scene.create("Swipe"), &scene.create("Joystick"), &scene.create("Crouch"),
                                     &scene.create("TrapButton"), &scene.create("TrapBar")};
  rig.door->player = &player;
  rig.door->dooropener = &doors.object();
  rig.door->seeHolder = &items.object();
  rig.door->Brekka = &brekka;
  rig.door->blackScreenTexture = &blackImage;
  rig.door->swipe = controls[0];
  rig.door->joystick = controls[1];
  rig.door->crouchButton = controls[2];
  rig.door->trapButton = controls[3];
  rig.door->trapBar = controls[4];
  // A frame lets the new components start before the escape freezes them, so their own start
  // cannot undo it.
  rig.driver.step();

  rig.door->startSequence(rig.door->openExitdoor());
  // One second is well into the escape, and by then the screen has to be fully black.
  rig.driver.seconds(1.0);
  EXPECT_EQ(controller.forwardSpeed, 0.0f);
  EXPECT_EQ(controller.backwardSpeed, 0.0f);
  EXPECT_EQ(controller.sidestepSpeed, 0.0f);
  EXPECT_FALSE(look.enabled());
  // The rig did not assign this reference, so the door has found the camera's script by itself.
  EXPECT_EQ(rig.door->playerStopscript.get(), &look);
  EXPECT_FALSE(brain.enabled());
  // Doors and items are not switched off but told that the player is taken, each through its own
  // flag.
  EXPECT_TRUE(doors.playerTaken);
  EXPECT_TRUE(items.playerTaken);
  for (engine::SceneObject* control : controls) EXPECT_FALSE(control->activeSelf()) << control->name();
  EXPECT_FLOAT_EQ(blackImage.alpha(), 1.0f);
}

}  // namespace
