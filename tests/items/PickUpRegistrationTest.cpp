// The pick-up dispatcher, its buttons and the shotgun's components in the registry: every field by
// its name, in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "items/ItemsTypes.h"

namespace {

using Names = std::vector<std::string>;

// An unregistered type gives an empty list, not a crash, so a missing registration shows up in the
// caller's comparison as a list that doesn't match. The names come back in the order the registry
// holds them, which is what lets the tests below check order as well as spelling.
Names fieldsOf(const engine::ComponentRegistry& registry, const std::string& type) {
  Names names;
  if (const engine::ComponentType* t = registry.find(type)) {
    for (const engine::FieldInfo& f : t->fields) names.push_back(f.name);
  }
  return names;
}

// Each item's hand model, held flag and template, in the order of the item table.
Names itemFields() {
  // The order here is part of the check: itemFields() turns this list into three neighbouring
  // names per entry, so its 29 entries become 87 fields. Moving an entry moves its whole group of
  // three in the expected list.
  const Names hands{"avbitare", "hammare", "vas", "vas2", "safeKey", "exitKey", "hanglockKey", "padlockCode",
                    "armborst", "weaponKey", "screwdriver", "planka", "battery", "tb1", "tb2", "tb3", "tb4",
                    "playhouseKey", "melon", "teddy", "kugg1", "kugg2", "message", "brunnsvev", "oldShotgun",
                    "gunDel1", "gunDel2", "gunDel3", "carKey"};
  Names fields;
  for (const std::string& hand : hands) {
    // The wire cutter and the hammer spell their flags with a capital after "have".
    const std::string flagName = hand == "avbitare" ? "Avbitare" : hand == "hammare" ? "Hammare" : hand;
    // The hand model keeps its own spelling and only the two prefixed names use flagName. So
    // "avbitare" gives "avbitare", "haveAvbitare", "newAvbitare", while "vas" gives "vas",
    // "havevas", "newvas".
    fields.insert(fields.end(), {hand, "have" + flagName, "new" + flagName});
  }
  return fields;
}

// The expected list is built in four runs that are joined in registration order: the general
// fields, the item groups, the texts with the weapon parts, then the targets' parts and sounds. A
// new field has to be added to the run and the place where it is registered, not at the end for
// convenience.
TEST(PickUpRegistration, EveryFieldByItsNameInOrder) {
  engine::ComponentRegistry registry;
  brekka::registerItemsTypes(registry);
  Names expected{"Brekka", "SeeRay", "layerMask", "playerTaken", "PickUp", "dropObject", "placeObject",
                 "pickUpButton", "dropObjectButton", "placeObjectButton", "dropPoint", "dropPointPlanka",
                 "soundHolder", "mittenRing", "gameController", "plankaHighlighted", "highlightedPlanka",
                 "highlightedPlankaTrigger", "plankaHole", "haveArrow", "armborstArrowOK", "oldShotgunLoaded",
                 "haveSeenMelonText", "textTimerOnOff", "textTimer", "playerInPrison", "plockaUppObject",
                 "plockaUppNyckel", "plockaUppCrossbow", "pickUpTeddy"};
  // The item groups must be appended here, between "pickUpTeddy" and "AvbitarTongText". Building
  // them from the hand names keeps the three fields of an item together.
  const Names items = itemFields();
  expected.insert(expected.end(), items.begin(), items.end());
  expected.insert(expected.end(),
                  {"AvbitarTongText", "hammerText", "safeKeyText", "HusnyckelText", "hangLockKeyText",
                   "padlockCodeText", "CrossbowText", "weaponKeyText", "screwdriverText", "plankText", "batteryText",
                   "tavelbitText", "playhouseKeyText", "melonText", "teddyText", "cogwheelText", "winchhandleText",
                   "ShotgunText", "PartOfShotgunText", "carKeyText", "TranquilizerDartText", "AmmoText",
                   "arrowButton", "shootArrowRay", "arrowArmborst", "Armborstladdad", "ArmborstOladdad", "newArrow",
                   "shootButton", "shootRay", "ammo", "oldShotgunAnim", "NeedhangLockKeyText", "NeedpadlockCodeText",
                   "NeedhammerText", "NeedsafeKeyText", "NeedAvbitarTongText", "NeedHusnyckelText",
                   "NeedCrossbowText", "NeedweaponKeyText", "NeedscrewdriverText", "NeedbatteryText",
                   "NeedplayhouseKeyText", "cutThingsHereText", "NeedWinchhandleText", "NeedFindSwitchText",
                   "missinTavelbitarText", "NeedcarKeyText", "CantopenDoorYetText", "SomethingMissingHereText",
                   "somethingInsideMelonText", "NeedShotgunText", "ShotgunLoadedText"});
  expected.insert(expected.end(),
                  {"LampaDoor1", "LampaDoor2", "avklipptKabel", "avklipptKabelCellar", "avklipptKabelVind",
                   "KabelVind", "fanCollider", "Bom", "batteryOnPlace", "kamera", "kameraBroken", "kameraSeeTrigger",
                   "galler", "gallerColliders", "prisonDoor", "playhouseDoor", "giljoCutArea", "melonInPlace",
                   "giljotin", "kugg1inPlace", "kugg2inPlace", "brunnsvevInPlace", "brunnsvevsHolder", "skruvPlatta",
                   "skruvPlattaOutside", "extremeLockOn", "extremeLockOff", "fan", "DdoorLock", "batterySpak",
                   "playHouseLucka", "kugg1OK", "kugg2OK", "klippKabel", "taBortPlanka", "doorLocked",
                   "safeDoordoorLocked", "safeDoorOpen", "vapenDoorOpen", "hitCam", "placeBattery", "placebrunnsvev",
                   "placeMelon", "drarIspak"});
  // Vectors are compared element by element and by length, so a renamed, missing, extra or moved
  // field fails this one check. Odd spellings such as "missinTavelbitarText" and "drarIspak" count
  // as they stand.
  EXPECT_EQ(fieldsOf(registry, "pickUp"), expected);
}

TEST(PickUpRegistration, EachButtonNeedsItsHandHolder) {
  engine::ComponentRegistry registry;
  brekka::registerItemsTypes(registry);
  for (const char* type : {"SeeObjects", "dropObjects", "placePlankaHole"}) {
    SCOPED_TRACE(type);
    // This has to be an ASSERT: for an unregistered type fieldsOf() returns an empty list, and
    // stopping here keeps the next line from following a null find(). It ends the whole test, so
    // the types later in the loop are then not looked at.
    ASSERT_EQ(fieldsOf(registry, type), Names{"handHolder"});
    EXPECT_TRUE(registry.find(type)->field("handHolder")->required());
  }
}

TEST(PickUpRegistration, TheShotgunsComponentsWithEveryFieldInOrderAndTheClipsTheShotPlays) {
  engine::ComponentRegistry registry;
  brekka::registerItemsTypes(registry);
  // The parentheses around the list are needed because the preprocessor splits macro arguments at
  // commas inside braces. The one-name list for shootGunButton has no comma and does without them.
  EXPECT_EQ(fieldsOf(registry, "shootGun"),
            (Names{"SeeRay1", "Brekka", "playerShootAnim", "shooting", "shootButton", "power", "ammoCheckHolder",
                   "shotgunAnim", "soundHolder", "brekkaHearSound", "noiceDP"}));
  EXPECT_EQ(fieldsOf(registry, "shootGunButton"), Names{"shootHolder"});
  EXPECT_EQ(fieldsOf(registry, "DeliverShotgunParts"),
            (Names{"Player", "shotgunPart1", "shotgunPart2", "shotgunPart3", "shotgunPart1Table", "shotgunPart2Table",
                   "shotgunPart3Table", "shotgunPart1Hand", "shotgunPart2Hand", "shotgunPart3Hand", "dropObjectButton",
                   "Shotgun", "moreAmmo", "placeObjectSound"}));
  // The clip names are compared in order too, so swapping "Shoot" and "shootGun" in the
  // registration fails here.
  EXPECT_EQ(registry.find("shootGun")->needs.clips, (Names{"Shoot", "shootGun"}));
}

}  // namespace
