// The crossbow and its arrows, the shotgun and its cartridges: an accessory loads its weapon only
// while the weapon is held, a loaded weapon goes down with its load (the crossbow's arrow as a
// copy of its own, the shotgun's cartridges inside it) and comes up as it went down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/items/PickUpFixture.h"

namespace {

using pickup_fixture::PickUpRoom;

// Loaded means all three at once: the loaded model and its arrow visible and the unloaded model
// hidden. Checking the last one too catches a crossbow that shows both models together.
bool loadedCrossbowShows(PickUpRoom& room) {
  return room.shown("Armborstladdad") && room.shown("arrowArmborst") && !room.shown("ArmborstOladdad");
}

TEST(PickUpCrossbow, ItComesUpUnloadedAndAnArrowLoadsIt) {
  PickUpRoom room;
  room.take("armborst");
  EXPECT_TRUE(room.shown("ArmborstOladdad"));
  EXPECT_FALSE(room.shown("Armborstladdad"));
  EXPECT_FALSE(room.shown("arrowButton"));

  // put() leaves the arrow lying, so its prompt text can be checked before the press; take() would
  // already have picked it up. The Ref then shows that the lying arrow was removed.
  engine::Ref<engine::SceneObject> arrow = &room.put("arrow");
  EXPECT_TRUE(room.shown("TranquilizerDartText"));
  room.tap(pickup_fixture::kPickUpButton);
  EXPECT_FALSE(arrow);
  EXPECT_TRUE(room.items->haveArrow);
  EXPECT_TRUE(room.items->armborstArrowOK);
  EXPECT_TRUE(loadedCrossbowShows(room));
  EXPECT_TRUE(room.shown("arrowButton"));
  EXPECT_TRUE(room.shown("shootArrowRay"));
  EXPECT_FALSE(room.shown("TranquilizerDartText"));
  // The count covers both pick-ups so far, the crossbow and the arrow, so just one of them plays
  // this sound.
  EXPECT_EQ(room.played("plockaUppObject"), 1);
  EXPECT_EQ(room.played("crossbowLoad"), 1);
  EXPECT_TRUE(room.items->havearmborst) << "the crossbow stays the held item";
}

TEST(PickUpCrossbow, ASecondArrowTakesThePlaceOfTheLoadedOne) {
  PickUpRoom room;
  room.take("armborst");
  room.take("arrow");
  // Reading the journal empties it, which leaves only the entries of the second arrow for the
  // check below. The sound counts are not reset by this.
  room.journal();
  room.take("arrow");
  EXPECT_EQ(room.copies("newArrow").size(), 1u) << "the loaded arrow is put down";
  // played() still counts from the start of the room, so 1 is the first arrow's load and the
  // second adds none.
  EXPECT_EQ(room.played("crossbowLoad"), 1) << "no second load sound";
  EXPECT_TRUE(room.items->armborstArrowOK);
  EXPECT_EQ(room.journal(), (std::vector<std::string>{"picked up arrow", "dropped arrow"}));
}

// Dropping and swapping must leave the same result. Loaded gives one crossbow copy and one arrow
// copy either way, while unloaded gives the crossbow copy and no arrow; the arrow's flags and
// prompts are off in all three cases.
TEST(PickUpCrossbow, ItGoesDownWithItsArrowAsTwoCopiesOrAloneUnloaded) {
  struct Case {
    const char* what;
    bool loaded;
    bool swap;  // put down by taking the hammer, not by the drop button
  };
  const Case cases[] = {
      {"loaded, dropped", true, false},
      {"loaded, swapped for the hammer", true, true},
      {"unloaded, dropped", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PickUpRoom room;
    room.take("armborst");
    if (c.loaded) room.take("arrow");
    if (c.swap) room.take("hammer");
    else room.drop();
    EXPECT_EQ(room.copies("newarmborst").size(), 1u);
    EXPECT_EQ(room.copies("newArrow").size(), c.loaded ? 1u : 0u);
    EXPECT_FALSE(room.items->haveArrow);
    EXPECT_FALSE(room.items->armborstArrowOK);
    EXPECT_FALSE(room.shown("arrowButton"));
    EXPECT_FALSE(room.shown("shootArrowRay"));
  }
}

// The arrow was put down as a copy of its own, so the crossbow has no load to bring back. The
// shotgun behaves the other way round and keeps its load.
TEST(PickUpCrossbow, PutDownLoadedItComesUpUnloaded) {
  PickUpRoom room;
  room.take("armborst");
  room.take("arrow");
  room.drop();
  room.take("armborst");
  EXPECT_TRUE(room.shown("ArmborstOladdad"));
  EXPECT_FALSE(room.shown("Armborstladdad"));
  EXPECT_FALSE(room.shown("arrowArmborst"));
  EXPECT_FALSE(room.items->armborstArrowOK);
}

TEST(PickUpAccessories, WithoutTheirWeaponOnlyTheHintShowsAndTheyStay) {
  struct Case {
    const char* tag;
    const char* holding;  // "" for nothing
    const char* hint;
  };
  // Each accessory is tried with empty hands and with the other weapon, so holding just any weapon
  // is not enough to load it.
  const Case cases[] = {
      {"arrow", "", "NeedCrossbowText"},
      {"arrow", "shotgun", "NeedCrossbowText"},
      {"ammo", "", "NeedShotgunText"},
      {"ammo", "armborst", "NeedShotgunText"},
  };
  for (const Case& c : cases) {
    // The first operand has to be made a std::string, as two C strings can't be joined with +.
    SCOPED_TRACE(std::string(c.tag) + " holding " + c.holding);
    PickUpRoom room;
    // Looks at the first character: an empty string has only its terminator, so nothing is taken
    // and the hands stay empty.
    if (*c.holding) room.take(c.holding);
    engine::Ref<engine::SceneObject> lying = &room.put(c.tag);
    room.tap(pickup_fixture::kPickUpButton);
    // The Ref still holds, so the accessory was not consumed, and the missing journal entry below
    // confirms that no pick-up was recorded.
    EXPECT_TRUE(lying);
    EXPECT_TRUE(room.shown(c.hint));
    EXPECT_TRUE(room.items->textTimerOnOff);
    EXPECT_FALSE(room.items->PickUp) << "the press is used";
    EXPECT_FALSE(room.items->armborstArrowOK);
    EXPECT_FALSE(room.items->oldShotgunLoaded);
    EXPECT_TRUE(room.journal("picked up " + std::string(c.tag)).empty());
  }
}

TEST(PickUpShotgun, CartridgesLoadItOnceAndTheSecondOnesStay) {
  PickUpRoom room;
  room.take("shotgun");
  EXPECT_TRUE(room.shotgunClips->isPlaying("OpenEmpty"));
  EXPECT_EQ(room.played("shotgunEmpty"), 1);
  EXPECT_FALSE(room.shown("shootButton"));

  engine::Ref<engine::SceneObject> first = &room.put("ammo");
  EXPECT_TRUE(room.shown("AmmoText"));
  room.tap(pickup_fixture::kPickUpButton);
  EXPECT_FALSE(first);
  EXPECT_TRUE(room.items->oldShotgunLoaded);
  for (const char* part : {"shootButton", "shootRay", "ammo"}) EXPECT_TRUE(room.shown(part)) << part;
  EXPECT_TRUE(room.shotgunClips->isPlaying("Load"));
  // One for the shotgun and one for the cartridges. The refused second cartridges, further down,
  // add no journal entry and no load sound.
  EXPECT_EQ(room.played("plockaUppObject"), 2);
  EXPECT_EQ(room.played("shotgunLoad"), 1);

  engine::Ref<engine::SceneObject> second = &room.put("ammo");
  room.tap(pickup_fixture::kPickUpButton);
  EXPECT_TRUE(second) << "the second cartridges stay where they lie";
  EXPECT_TRUE(room.shown("ShotgunLoadedText"));
  EXPECT_TRUE(room.items->oldShotgunLoaded);
  EXPECT_EQ(room.played("shotgunLoad"), 1);
  EXPECT_EQ(room.journal("picked up ammo").size(), 1u);
}

TEST(PickUpShotgun, PutDownLoadedItComesUpLoaded) {
  PickUpRoom room;
  room.take("shotgun");
  room.take("ammo");
  room.drop();
  EXPECT_FALSE(room.shown("shootButton"));
  EXPECT_FALSE(room.shown("shootRay"));
  // The button and the ray go with the hands, but the loaded flag is kept, and the next pick-up
  // reads the gun's state from it.
  EXPECT_TRUE(room.items->oldShotgunLoaded) << "the load stays in it";
  ASSERT_EQ(room.copies("newoldShotgun").size(), 1u);

  // The "Load" clip started by the cartridges could still be running. Stopping it makes sure that
  // the check below sees the clip started by the second pick-up.
  room.shotgunClips->stop();
  room.take("shotgun");
  for (const char* part : {"shootButton", "shootRay", "ammo"}) EXPECT_TRUE(room.shown(part)) << part;
  EXPECT_TRUE(room.shotgunClips->isPlaying("Load"));
  // Coming up loaded has its own sound, so shotgunEmpty stays at the 1 it reached when the gun was
  // first taken.
  EXPECT_EQ(room.played("pickUpLoaded"), 1);
  EXPECT_EQ(room.played("shotgunEmpty"), 1) << "only the first, empty, pick-up";
}

}  // namespace
