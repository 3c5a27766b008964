// The pick-up dispatcher's data: the item table, the name and hint texts, the accessory rows.

#include <array>
#include <utility>

#include "game/Tags.h"
#include "items/pickUp.h"

namespace brekka {

using P = pickUp;

// Columns are positional: the tag, three name and member pairs, the name text, the pick-up method,
// then up to three optional members. A row may stop early, as most do after the pick-up method,
// but cannot skip a column: plankawalk has no take step and writes nullptr there to reach
// putDownPlank and its own drop point. The held flags named here are members that other code
// clears too, such as the bench in DeliverShotgunParts.
std::span<const P::ItemRow> pickUp::itemRows() {
  // The tag is the scene object's and often differs from the member names: "plankawalk" stands for
  // planka, "shotgunp1" for gunDel1 and "dpadlockCode" for padlockCode. vas, vas2 and message have
  // no name text, so code that uses the column must allow nullptr. The pick-up method does not
  // follow from the item's kind: four keys use plockaUppNyckel, while weaponkey and carkey use
  // plockaUppObject. The array size must grow with a new row, since a thirtieth row does not
  // compile at 29.
  static constexpr std::array<ItemRow, 29> kRows{{
      {"avbitare", {"avbitare", &P::avbitare}, {"haveAvbitare", &P::haveAvbitare}, {"newAvbitare", &P::newAvbitare},
       &P::AvbitarTongText, &P::plockaUppObject},
      {"hammer", {"hammare", &P::hammare}, {"haveHammare", &P::haveHammare}, {"newHammare", &P::newHammare},
       &P::hammerText, &P::plockaUppObject},
      {"vas", {"vas", &P::vas}, {"havevas", &P::havevas}, {"newvas", &P::newvas}, nullptr, &P::plockaUppObject},
      {"vas2", {"vas2", &P::vas2}, {"havevas2", &P::havevas2}, {"newvas2", &P::newvas2}, nullptr, &P::plockaUppObject},
      {"safekey", {"safeKey", &P::safeKey}, {"havesafeKey", &P::havesafeKey}, {"newsafeKey", &P::newsafeKey},
       &P::safeKeyText, &P::plockaUppNyckel},
      {"exitkey", {"exitKey", &P::exitKey}, {"haveexitKey", &P::haveexitKey}, {"newexitKey", &P::newexitKey},
       &P::HusnyckelText, &P::plockaUppNyckel},
      {"hanglockkey", {"hanglockKey", &P::hanglockKey}, {"havehanglockKey", &P::havehanglockKey},
       {"newhanglockKey", &P::newhanglockKey}, &P::hangLockKeyText, &P::plockaUppNyckel},
      {"dpadlockCode", {"padlockCode", &P::padlockCode}, {"havepadlockCode", &P::havepadlockCode},
       {"newpadlockCode", &P::newpadlockCode}, &P::padlockCodeText, &P::plockaUppObject},
      {"armborst", {"armborst", &P::armborst}, {"havearmborst", &P::havearmborst}, {"newarmborst", &P::newarmborst},
       &P::CrossbowText, &P::plockaUppCrossbow, &P::takeCrossbow, &P::putDownCrossbow},
      {"weaponkey", {"weaponKey", &P::weaponKey}, {"haveweaponKey", &P::haveweaponKey},
       {"newweaponKey", &P::newweaponKey}, &P::weaponKeyText, &P::plockaUppObject},
      {"screwdriver", {"screwdriver", &P::screwdriver}, {"havescrewdriver", &P::havescrewdriver},
       {"newscrewdriver", &P::newscrewdriver}, &P::screwdriverText, &P::plockaUppObject},
      {"plankawalk", {"planka", &P::planka}, {"haveplanka", &P::haveplanka}, {"newplanka", &P::newplanka},
       &P::plankText, &P::plockaUppObject, nullptr, &P::putDownPlank, &P::dropPointPlanka},
      {"battery", {"battery", &P::battery}, {"havebattery", &P::havebattery}, {"newbattery", &P::newbattery},
       &P::batteryText, &P::plockaUppObject},
      {"tb1", {"tb1", &P::tb1}, {"havetb1", &P::havetb1}, {"newtb1", &P::newtb1}, &P::tavelbitText, &P::plockaUppObject},
      {"tb2", {"tb2", &P::tb2}, {"havetb2", &P::havetb2}, {"newtb2", &P::newtb2}, &P::tavelbitText, &P::plockaUppObject},
      {"tb3", {"tb3", &P::tb3}, {"havetb3", &P::havetb3}, {"newtb3", &P::newtb3}, &P::tavelbitText, &P::plockaUppObject},
      {"tb4", {"tb4", &P::tb4}, {"havetb4", &P::havetb4}, {"newtb4", &P::newtb4}, &P::tavelbitText, &P::plockaUppObject},
      {"playhousekey", {"playhouseKey", &P::playhouseKey}, {"haveplayhouseKey", &P::haveplayhouseKey},
       {"newplayhouseKey", &P::newplayhouseKey}, &P::playhouseKeyText, &P::plockaUppNyckel},
      {"melon", {"melon", &P::melon}, {"havemelon", &P::havemelon}, {"newmelon", &P::newmelon}, &P::melonText,
       &P::plockaUppObject, &P::takeMelon},
      {"teddy", {"teddy", &P::teddy}, {"haveteddy", &P::haveteddy}, {"newteddy", &P::newteddy}, &P::teddyText,
       &P::pickUpTeddy, &P::takeTeddy, &P::putDownTeddy},
      {"kugg1", {"kugg1", &P::kugg1}, {"havekugg1", &P::havekugg1}, {"newkugg1", &P::newkugg1}, &P::cogwheelText,
       &P::plockaUppObject},
      {"kugg2", {"kugg2", &P::kugg2}, {"havekugg2", &P::havekugg2}, {"newkugg2", &P::newkugg2}, &P::cogwheelText,
       &P::plockaUppObject},
      {"message", {"message", &P::message}, {"havemessage", &P::havemessage}, {"newmessage", &P::newmessage}, nullptr,
       &P::plockaUppObject},
      {"brunnsvevpickup", {"brunnsvev", &P::brunnsvev}, {"havebrunnsvev", &P::havebrunnsvev},
       {"newbrunnsvev", &P::newbrunnsvev}, &P::winchhandleText, &P::plockaUppObject},
      {"shotgun", {"oldShotgun", &P::oldShotgun}, {"haveoldShotgun", &P::haveoldShotgun},
       {"newoldShotgun", &P::newoldShotgun}, &P::ShotgunText, &P::plockaUppObject, &P::takeShotgun,
       &P::putDownShotgun},
      {"shotgunp1", {"gunDel1", &P::gunDel1}, {"havegunDel1", &P::havegunDel1}, {"newgunDel1", &P::newgunDel1},
       &P::PartOfShotgunText, &P::plockaUppObject},
      {"shotgunp2", {"gunDel2", &P::gunDel2}, {"havegunDel2", &P::havegunDel2}, {"newgunDel2", &P::newgunDel2},
       &P::PartOfShotgunText, &P::plockaUppObject},
      {"shotgunp3", {"gunDel3", &P::gunDel3}, {"havegunDel3", &P::havegunDel3}, {"newgunDel3", &P::newgunDel3},
       &P::PartOfShotgunText, &P::plockaUppObject},
      {"carkey", {"carKey", &P::carKey}, {"havecarKey", &P::havecarKey}, {"newcarKey", &P::newcarKey}, &P::carKeyText,
       &P::plockaUppObject, &P::takeCarKey, &P::putDownCarKey},
  }};
  // The table is static, so the span stays valid after the return. It holds member pointers and no
  // state, which lets every pickUp share it and apply the rows to its own fields.
  return kRows;
}

// Holds each name text once, although items share them: of the 29 item rows 3 have none, and tb1
// to tb4, the two cogwheels and the three shotgun parts share one text per group, which leaves 20.
// TranquilizerDartText and AmmoText, which no item row uses, make 22. A name text added to an item
// row belongs here as well.
std::span<const P::Field<P::ObjectRef>> pickUp::nameTexts() {
  static constexpr std::array<Field<ObjectRef>, 22> kTexts{{
      {"AvbitarTongText", &P::AvbitarTongText},
      {"hammerText", &P::hammerText},
      {"safeKeyText", &P::safeKeyText},
      {"HusnyckelText", &P::HusnyckelText},
      {"hangLockKeyText", &P::hangLockKeyText},
      {"padlockCodeText", &P::padlockCodeText},
      {"CrossbowText", &P::CrossbowText},
      {"weaponKeyText", &P::weaponKeyText},
      {"screwdriverText", &P::screwdriverText},
      {"plankText", &P::plankText},
      {"batteryText", &P::batteryText},
      {"tavelbitText", &P::tavelbitText},
      {"playhouseKeyText", &P::playhouseKeyText},
      {"melonText", &P::melonText},
      {"teddyText", &P::teddyText},
      {"cogwheelText", &P::cogwheelText},
      {"winchhandleText", &P::winchhandleText},
      {"ShotgunText", &P::ShotgunText},
      {"PartOfShotgunText", &P::PartOfShotgunText},
      {"carKeyText", &P::carKeyText},
      {"TranquilizerDartText", &P::TranquilizerDartText},
      {"AmmoText", &P::AmmoText},
  }};
  return kTexts;
}

// Kept apart from the name texts, and no text is in both tables, so hints and names can be hidden
// separately. Several differ only by a prefix, such as CrossbowText there and NeedCrossbowText
// here. The plank hint MaybeUsePlanksText is absent because InventoryController owns it and hides
// it itself.
std::span<const P::Field<P::ObjectRef>> pickUp::hintTexts() {
  static constexpr std::array<Field<ObjectRef>, 21> kTexts{{
      {"NeedhangLockKeyText", &P::NeedhangLockKeyText},
      {"NeedpadlockCodeText", &P::NeedpadlockCodeText},
      {"NeedhammerText", &P::NeedhammerText},
      {"NeedsafeKeyText", &P::NeedsafeKeyText},
      {"NeedAvbitarTongText", &P::NeedAvbitarTongText},
      {"NeedHusnyckelText", &P::NeedHusnyckelText},
      {"NeedCrossbowText", &P::NeedCrossbowText},
      {"NeedweaponKeyText", &P::NeedweaponKeyText},
      {"NeedscrewdriverText", &P::NeedscrewdriverText},
      {"NeedbatteryText", &P::NeedbatteryText},
      {"NeedplayhouseKeyText", &P::NeedplayhouseKeyText},
      {"cutThingsHereText", &P::cutThingsHereText},
      {"NeedWinchhandleText", &P::NeedWinchhandleText},
      {"NeedFindSwitchText", &P::NeedFindSwitchText},
      {"missinTavelbitarText", &P::missinTavelbitarText},
      {"NeedcarKeyText", &P::NeedcarKeyText},
      {"CantopenDoorYetText", &P::CantopenDoorYetText},
      {"SomethingMissingHereText", &P::SomethingMissingHereText},
      {"somethingInsideMelonText", &P::somethingInsideMelonText},
      {"NeedShotgunText", &P::NeedShotgunText},
      {"ShotgunLoadedText", &P::ShotgunLoadedText},
  }};
  return kTexts;
}

// The accessories are held by no flag of their own: each needs its weapon in hand.
P::ActionRow pickUp::accessoryFor(std::string_view tag) {
  // None of these tags occurs in the item table, so a tag is found by at most one of accessoryFor
  // and itemFor. "tavelbitar" is the painting's frame, handled by aimAtPaintingFrame; the pieces
  // are the items tb1 to tb4.
  static constexpr std::array<std::pair<std::string_view, ActionRow>, 4> kRows{{
      {kArrowTag, &P::aimAtArrow},
      {kAmmoTag, &P::aimAtAmmo},
      {"tavelbitar", &P::aimAtPaintingFrame},
      {"prisondoorlocked", &P::aimAtLockedPrisonDoor},
  }};
  // Compares whole tags, case included: "ammo" fails against the arrow row, matches the second and
  // returns aimAtAmmo.
  for (const auto& [rowTag, row] : kRows) {
    if (rowTag == tag) return row;
  }
  // A null member function pointer, which the caller must test for, because calling through it is
  // undefined.
  return nullptr;
}

// The result points into the static table, so it stays valid and the caller does not own it.
const P::ItemRow* pickUp::itemFor(std::string_view tag) {
  for (const ItemRow& row : itemRows()) {
    // The first match wins, so a second row with the same tag would never be reached. "exitkey"
    // matches on the sixth row, while the member's spelling "exitKey" matches none.
    if (row.tag == tag) return &row;
  }
  // The result for floors and other tags outside the table, and for accessories such as "arrow".
  return nullptr;
}

}  // namespace brekka
