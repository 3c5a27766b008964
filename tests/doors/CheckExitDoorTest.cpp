// The exit door's locks by difficulty and the extra-locks option: which flags open it.

#include <gtest/gtest.h>

#include "doors/CheckExitDoor.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameDriver.h"

namespace {

using brekka::CheckExitDoor;

struct Locks {
  bool planks, lamps, hangLock, padlockPlaced, padlock, battery, extreme;
};

void set(CheckExitDoor& door, const Locks& l) {
  door.planka1Bort = door.planka2Bort = l.planks;
  door.lampa1ok = door.lampa2ok = l.lamps;
  door.hangLockBort = l.hangLock;
  door.extraLockPlaced = l.padlockPlaced;
  door.DpadlockBort = l.padlock;
  door.batteryLockOk = l.battery;
  door.extremeLockOk = l.extreme;
}

TEST(CheckExitDoor, EachDifficultyNeedsItsOwnLocksOff) {
  struct Case {
    int difficulty;
    int twoLocks;
    Locks locks;
    bool opens;
  };
  const Locks base{true, true, true, false, false, false, false};
  const Locks padlockHung{true, true, true, true, false, false, false};
  const Locks padlockOff{true, true, true, true, true, false, false};
  const Locks hardOff{true, true, true, true, true, true, false};
  const Locks allOff{true, true, true, true, true, true, true};
  const Locks onePlankLeft{false, true, true, false, false, false, false};
  const Case cases[] = {
      {1, 0, base, true},           {1, 0, onePlankLeft, false}, {0, 0, padlockHung, false},
      {0, 0, padlockOff, true},     {1, 1, hardOff, false},      {1, 1, allOff, true},
      {2, 0, padlockOff, false},    {2, 0, hardOff, true},       {2, 1, hardOff, false},
      {3, 0, hardOff, false},       {3, 0, allOff, true},        {0, 1, allOff, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", two locks " << c.twoLocks);
    testing_support::FrameDriver driver;
    driver.engine().preferences().setInt("DiffData", c.difficulty);
    driver.engine().preferences().setInt("twoLocksOnOff", c.twoLocks);
    auto& door = driver.scene().create("GameController").addComponent<CheckExitDoor>();
    set(door, c.locks);
    EXPECT_EQ(door.allLocksOpen(), c.opens);
  }
}

}  // namespace
