// The end-of-day and day-reset components are registered with every field in order and name
// what they look up and play; the components of later work carry the fields these use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

using Names = std::vector<std::string>;

// Fills a registry of its own from the program's registration function, so each test starts from a
// fresh one. `registry` is declared last but is already constructed when the constructor's body
// runs, since members are initialised before it.
struct Registry {
  Registry() { app::registerAllComponentTypes(registry); }
  const engine::ComponentType& type(const std::string& name) const {
    const engine::ComponentType* found = registry.find(name);
    // Throwing lets `type` return a reference that needs no null check; gtest reports the
    // exception as a failure of the running test, with the missing name in it.
    if (!found) throw std::runtime_error(name + " is not registered");
    return *found;
  }
  Names fields(const std::string& name) const {
    Names names;
    for (const engine::FieldInfo& f : type(name).fields) names.push_back(f.name);
    return names;
  }
  engine::ComponentRegistry registry;
};

// Counts from 1 up to and including `count`: `numbered("door", 3)` gives door1, door2, door3, and
// a count of 0 gives an empty list.
Names numbered(const std::string& stem, int count) {
  Names names;
  for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i));
  return names;
}

// Puts the lists end to end in the order given, which matters because the result is compared
// position by position.
Names join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(EndOfDayRegistration, EveryTypeHasAllItsFieldsInOrder) {
  Registry r;
  // Each object is followed by its position field, 27 pairs in all. They are spelled out because
  // the suffix is not uniform: `LjusstakeHall2` goes with `LjusstakeHallPos2`, while `LitenTavla1`
  // goes with `LitenTavla1Pos`.
  const Names furniture = {
      "bordVR",          "bordVRPos",          "lampaVR",      "lampaVRPos",      "TavlaVR",      "TavlaVRPos",
      "TavlaRumBV",      "TavlaRumBVPos",      "LampaRumBV",   "LampaRumBVPos",   "LjusstakeHall", "LjusstakeHallPos",
      "LjusstakeHall2",  "LjusstakeHallPos2",  "LjusstakeCellar", "LjusstakeCellarPos", "LitenTavla1", "LitenTavla1Pos",
      "LitenTavla2",     "LitenTavla2Pos",     "LitenTavla3",  "LitenTavla3Pos",  "TavlaSR1",     "TavlaSR1Pos",
      "ChairSR1",        "ChairSR1Pos",        "Galge",        "GalgePos",        "LampaSR2",     "LampaSR2Pos",
      "LitetBordSR3",    "LitetBordSR3Pos",    "TavlaSR3",     "TavlaSR3Pos",     "TavlaKitchen", "TavlaKitchenPos",
      "Tallrik1",        "Tallrik1Pos",        "Tallrik2",     "Tallrik2Pos",     "Tallrik3",     "Tallrik3Pos",
      "GallerDoor",      "GallerDoorPos",      "WoodenBox",    "WoodenBoxPos",    "Pedistal",     "PedistalPos",
      "Manikin",         "ManikinPos",         "BurkOH",       "BurkOHPos",       "TavlaOH",      "TavlaOHPos"};
  struct Case {
    std::string type;
    Names fields;
  };
  // The `resetDay` row is put together from numbered runs: 10 + 12 + 1 + 6 + 4 = 33 names, with
  // `kylDoor` in place 23.
  const Case cases[] = {
      {"endDay", {"enDayStart", "soundHolder2", "playerStop", "playerStopscript", "teddyMusicHolder", "beartraps"}},
      {"playerCaughtUnderBed",
       {"blackScreenTexture", "daysCountHolder", "playerBedAnim", "playerInBedCam", "Brekka", "BrekkaStartPos",
        "Player", "PlayerStartPos", "playerCam", "joystick", "joystickTexture", "joystickRingTexture",
        "crouchButton", "optionButton", "mittPrick", "allBedButtons", "dropButtonHolder", "shootButtonHolder",
        "dropButton", "remoteAndSprayButtonParent", "furnitureHolder", "beartraps", "bedCam1Holder",
        "bedCam2Holder", "bedCam3Holder", "bedCam1", "bedCam2", "bedCam3", "bedButton1", "bedButton2",
        "bedButton3", "playerStop", "playerStopscript", "DoorHolder", "PickUpHolder", "soundHolder2",
        "teddyMusicHolder", "brekkaHuntMusicHolder", "bastuSteamHolder", "spraySoundholder"}},
      {"resetDay", join({numbered("door", 10), numbered("loda", 12), {"kylDoor"}, numbered("kitchenDoor", 6),
                         numbered("vitrinDoor", 4)})},
      {"furnitureControlls", furniture},
      {"brekkaRestart",
       {"Brekka", "BrekkaBody", "BrekkaEyeLock", "BrekkaStartPos1", "BrekkaStartPos2", "BrekkaStartPos3",
        "BrekkaStartPos4", "timerCount", "startTimer", "RandomNR", "playerFallDead"}},
      {"playerResetFloor", {"player", "playerResetPos"}},
      {"resetFloorTrigger", {"bats", "triggerHolder"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Whole lists are compared, so a missing, extra, renamed or swapped field fails here; a field
    // added to one of these components needs its name added to the table at the same place.
    EXPECT_EQ(r.fields(c.type), c.fields);
  }
  // For these two types only the presence of the named fields is checked, so their other fields
  // and their order may change without failing this test.
  const engine::ComponentType& brain = r.type("EnemyAIBrekka");
  for (const char* flag : {"hitByCar", "freeze", "brekkaStandBesideCar", "hitByPepperStart", "brekkaPepperReact",
                           "hitByPepper"}) {
    EXPECT_NE(brain.field(flag), nullptr) << flag;
  }
  EXPECT_NE(r.type("pickUp").field("dropObject"), nullptr);
}

TEST(EndOfDayRegistration, TheContentContractNamesWhatTheyLookUpAndPlay) {
  Registry r;
  struct Case {
    // The order of this declaration gives the rows their meaning: the first list holds objects,
    // the second tags, the third clips.
    std::string type;
    Names objects, tags, clips;
  };
  // An empty list is a claim too: `furnitureControlls` must declare no needs at all, and a new
  // entry in its contract fails the test. Clips are not listed per field: `resetDay` has 33 fields
  // but names 12 clips.
  const Case cases[] = {
      // The sprung-trap sweep and the loose furniture are searches that may find nothing, so
      // they are no part of the contract.
      {"endDay", {"Main Camera"}, {}, {}},
      {"playerCaughtUnderBed", {"Main Camera"}, {}, {"PlayerInBed"}},
      {"furnitureControlls", {}, {}, {}},
      {"resetDay", {}, {},
       {"InnerdoorClose", "SmallDoorClose", "Garde1Close", "Loda1Close", "Loda2Close", "KylClose",
        "KitchenDoor1Close", "KitchenDoor2Close", "VitrindoorVRLClose", "VitrindoorVRRClose",
        "VitrindoorHallLClose", "VitrindoorHallClose"}},
      {"brekkaRestart", {}, {}, {"Walk"}},
      {"playerResetFloor", {}, {"resetfloor"}, {}},
      {"resetFloorTrigger", {}, {"Player"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const engine::ContentNeeds& needs = r.type(c.type).needs;
    // Three separate checks, so that a failure shows which list is off; the order within a list
    // counts as well.
    EXPECT_EQ(needs.objects, c.objects);
    EXPECT_EQ(needs.tags, c.tags);
    EXPECT_EQ(needs.clips, c.clips);
  }
}

}  // namespace
