// The pick-up dispatcher's fixed targets: the table of what each tool does to what it is used
// on, and the actions. A row's action runs once, in the frame of the press; a target that is
// used up is retagged "Untagged", so no row matches it again.

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "day_cycle/startNewDay.h"
#include "doors/CheckExitDoor.h"
#include "doors/giljotinTrigger.h"
#include "doors/prisonDoorOpenClose.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "items/ScrewPlates.h"
#include "items/pickUp.h"
#include "items/playerVevar.h"

namespace brekka {
namespace {

using engine::componentOf;
using engine::show;
using P = pickUp;

// Clips and tags are matched as text, so a changed letter here silently stops a match.
// registerTargets declares these same clip constants that the actions play, which keeps the two
// lists in step.
constexpr std::string_view kFanClip = "FanSpinn";
constexpr std::string_view kPadlockClip = "DlockAnim";
constexpr std::string_view kLeverOkClip = "BattSpakOK";
constexpr std::string_view kLeverRefusedClip = "BattSpakNotOK";
constexpr std::string_view kBatteryLockClip = "BatteryLockOpen";
constexpr std::string_view kSafeClip = "safeDoorOpen";
constexpr std::string_view kCabinetClip = "VapenDoorOpen";
constexpr std::string_view kOutsideScrewClip = "ELscrew";
constexpr std::string_view kToyLockClip = "openToyLock";
constexpr std::string_view kLeverClip = "Spak";
constexpr std::string_view kPinClip = "sprintAnim";
constexpr std::string_view kOrdinaryShutDoorTag = "innerdoorClosed";
constexpr std::string_view kLoosePlankTag = "plankawalk";
constexpr glm::vec4 kCableCutLamp{0.0f, 1.0f, 0.0f, 1.0f};

// The number at the end of a tag: "screw2" is screw 2, "screwout4" screw 4, "sprint1" pin 1.
int numberOf(std::string_view tag) { return tag.empty() ? 0 : tag.back() - '0'; }

// A target that "falls": its body stops being kinematic.
void fall(engine::SceneObject* target) {
  // Callers pass scene references straight in, and one that is unset arrives as null: it is
  // skipped, and the rest of the action still runs.
  if (!target) return;
  if (auto* body = target->getComponent<engine::RigidBody>()) body->setKinematic(false);
  else engine::logLine("items", target->name() + " has no rigid body to fall with");
}

void retag(engine::SceneObject& target) { target.setTag(std::string(engine::SceneObject::kUntagged)); }

void collide(engine::SceneObject* target, bool on) {
  if (!target) return;
  // An object can carry several colliders, so all of them are switched; changing just the first
  // would leave it half solid.
  for (auto* collider : target->getComponents<engine::Collider>()) collider->setEnabled(on);
}

}  // namespace

// Each row reads: tag, items that satisfy it, hint, refusal, action. The items are alternatives,
// not a set to own in full: "stortkugg" accepts either cogwheel. An empty item list needs nothing,
// as for "spak", and a null hint, refusal or action is simply skipped by aimAtTarget. "lockmotor"
// has no action at all, so using it can only ever show its hint.
std::span<const P::TargetRow> pickUp::targetRows() {
  // Static storage keeps the rows alive after the return, so the span, and the row pointers
  // targetFor hands out, stay valid. The array size is written by hand: a new row needs it raised,
  // or the code does not compile.
  static constexpr std::array<TargetRow, 26> kRows{{
      {"bluekabel", {&P::haveAvbitare}, &P::NeedAvbitarTongText, nullptr, &P::cutHouseCable},
      {"bluekabelcellar", {&P::haveAvbitare}, &P::NeedAvbitarTongText, nullptr, &P::cutCellarCable},
      {"bluekabelvind", {&P::haveAvbitare}, &P::NeedAvbitarTongText, nullptr, &P::cutAtticCable},
      {"planka", {&P::haveHammare}, &P::NeedhammerText, nullptr, &P::knockPlankOff},
      {"plankavind", {&P::haveHammare}, &P::NeedhammerText, nullptr, &P::knockAtticPlankOff},
      {"exitdoor", {&P::haveexitKey}, &P::NeedHusnyckelText, &P::rattleExitDoor, &P::openExitDoor},
      {"hanglock", {&P::havehanglockKey}, &P::NeedhangLockKeyText, nullptr, &P::openHangLock},
      {"phpadlock", {&P::haveplayhouseKey}, &P::NeedplayhouseKeyText, nullptr, &P::openPlayhousePadlock},
      {"dpadlock", {&P::havepadlockCode}, &P::NeedpadlockCodeText, nullptr, &P::openDoorPadlock},
      {"batteryholder", {&P::havebattery}, &P::NeedbatteryText, &P::rattleBatteryLever, &P::powerBatteryLock},
      {"safedoor", {&P::havesafeKey}, &P::NeedsafeKeyText, &P::rattleSafe, &P::openSafe},
      {"vapenskopdoor", {&P::haveweaponKey}, &P::NeedweaponKeyText, &P::rattleSafe, &P::openWeaponCabinet},
      {"screw1", {&P::havescrewdriver}, &P::NeedscrewdriverText, nullptr, &P::unscrewInside},
      {"screw2", {&P::havescrewdriver}, &P::NeedscrewdriverText, nullptr, &P::unscrewInside},
      {"screwout1", {&P::havescrewdriver}, &P::NeedscrewdriverText, nullptr, &P::unscrewOutside},
      {"screwout2", {&P::havescrewdriver}, &P::NeedscrewdriverText, nullptr, &P::unscrewOutside},
      {"screwout3", {&P::havescrewdriver}, &P::NeedscrewdriverText, nullptr, &P::unscrewOutside},
      {"screwout4", {&P::havescrewdriver}, &P::NeedscrewdriverText, nullptr, &P::unscrewOutside},
      {"camera", {&P::haveHammare}, &P::NeedhammerText, nullptr, &P::smashCamera},
      {"giljocutarea", {&P::havemelon}, &P::cutThingsHereText, nullptr, &P::placeMelonUnderBlade},
      {"stortkugg", {&P::havekugg1, &P::havekugg2}, &P::SomethingMissingHereText, nullptr, &P::fitCogwheel},
      {"brunn", {&P::havebrunnsvev}, &P::NeedWinchhandleText, nullptr, &P::fitWinchHandle},
      {"spak", {}, nullptr, nullptr, &P::pullExtremeLockLever},
      {"lockmotor", {}, &P::NeedFindSwitchText, nullptr, nullptr},
      {"sprint1", {}, nullptr, nullptr, &P::knockPinOut},
      {"sprint2", {}, nullptr, nullptr, &P::knockPinOut},
  }};
  return kRows;
}

// Pairs each registered name with the member it fills. Only members of type ObjectRef fit this
// table; references to clip players and plain flags are registered one by one in registerTargets.
std::span<const P::Field<P::ObjectRef>> pickUp::targetObjects() {
  static constexpr std::array<Field<ObjectRef>, 27> kObjects{{
      {"LampaDoor1", &P::LampaDoor1},
      {"LampaDoor2", &P::LampaDoor2},
      {"avklipptKabel", &P::avklipptKabel},
      {"avklipptKabelCellar", &P::avklipptKabelCellar},
      {"avklipptKabelVind", &P::avklipptKabelVind},
      {"KabelVind", &P::KabelVind},
      {"fanCollider", &P::fanCollider},
      {"Bom", &P::Bom},
      {"batteryOnPlace", &P::batteryOnPlace},
      {"kamera", &P::kamera},
      {"kameraBroken", &P::kameraBroken},
      {"kameraSeeTrigger", &P::kameraSeeTrigger},
      {"galler", &P::galler},
      {"gallerColliders", &P::gallerColliders},
      {"prisonDoor", &P::prisonDoor},
      {"playhouseDoor", &P::playhouseDoor},
      {"giljoCutArea", &P::giljoCutArea},
      {"melonInPlace", &P::melonInPlace},
      {"giljotin", &P::giljotin},
      {"kugg1inPlace", &P::kugg1inPlace},
      {"kugg2inPlace", &P::kugg2inPlace},
      {"brunnsvevInPlace", &P::brunnsvevInPlace},
      {"brunnsvevsHolder", &P::brunnsvevsHolder},
      {"skruvPlatta", &P::skruvPlatta},
      {"skruvPlattaOutside", &P::skruvPlattaOutside},
      {"extremeLockOn", &P::extremeLockOn},
      {"extremeLockOff", &P::extremeLockOff},
  }};
  return kObjects;
}

std::span<const P::Field<P::Clip>> pickUp::targetClips() {
  static constexpr std::array<Field<Clip>, 11> kClips{{
      {"klippKabel", &P::klippKabel},
      {"taBortPlanka", &P::taBortPlanka},
      {"doorLocked", &P::doorLocked},
      {"safeDoordoorLocked", &P::safeDoordoorLocked},
      {"safeDoorOpen", &P::safeDoorOpen},
      {"vapenDoorOpen", &P::vapenDoorOpen},
      {"hitCam", &P::hitCam},
      {"placeBattery", &P::placeBattery},
      {"placebrunnsvev", &P::placebrunnsvev},
      {"placeMelon", &P::placeMelon},
      {"drarIspak", &P::drarIspak},
  }};
  return kClips;
}

// The whole tag must be equal, so "screwout1" never lands on the "screw1" row. Null means the tag
// has no row here, as with "Untagged" or the "plankawalk" given to a loosened attic plank.
const P::TargetRow* pickUp::targetFor(std::string_view tag) {
  for (const TargetRow& row : targetRows()) {
    if (row.tag == tag) return &row;
  }
  return nullptr;
}

// Registers the members the actions rely on, then declares the clips they play. An action that
// gets a new reference, sound or clip needs its entry here or in the tables above as well.
void pickUp::registerTargets(engine::TypeBuilder<pickUp>& type) {
  for (const auto& object : targetObjects()) type.field(std::string(object.name), object.member);
  type.field("fan", &P::fan)
      .field("DdoorLock", &P::DdoorLock)
      .field("batterySpak", &P::batterySpak)
      .field("playHouseLucka", &P::playHouseLucka)
      .field("kugg1OK", &P::kugg1OK)
      .field("kugg2OK", &P::kugg2OK);
  for (const auto& clip : targetClips()) type.field(std::string(clip.name), clip.member);
  for (std::string_view clip : {kFanClip, kPadlockClip, kLeverOkClip, kLeverRefusedClip, kBatteryLockClip, kSafeClip,
                                kCabinetClip, kOutsideScrewClip, kToyLockClip, kLeverClip, kPinClip}) {
    type.playsClip(std::string(clip));
  }
  // unscrewInside builds these two names from the digit in the tag, so no constant stands for them
  // and they are listed by hand.
  type.playsClip("Screw1Open").playsClip("Screw2Open");
}

// While the ray is on a target the use button and the ring show; a press without the needed
// item shows the row's hint (after its refusal, a rattle), with it runs the action.
void pickUp::aimAtTarget(const TargetRow& row, engine::SceneObject& hit) {
  showAimMarks(nullptr);
  if (!PickUp) return;
  // The press is cleared before anything else happens, so one press gives one action or one hint,
  // not one per frame.
  PickUp = false;
  // Both parts matter: "lockmotor" passes holdsAny because it needs nothing, yet has no action,
  // and so must fall through to its hint.
  if (row.act && holdsAny(row)) {
    // The held tool is read before the action runs, because the action may consume it and clear
    // its held flag.
    const ItemRow* tool = heldItem();
    (this->*row.act)(hit);
    // The journal takes the row's tag, not the target's: by now the target may be retagged or
    // destroyed. A row that needs an item gives "used <tool> on planka"; one that needs none gives
    // "used spak", whatever is in the hand.
    post(row.needs[0] && tool ? "used " + std::string(tool->tag) + " on " : "used ", row.tag);
    return;
  }
  if (row.refused) (this->*row.refused)(hit);
  if (row.hint) showHint(this->*row.hint);
}

bool pickUp::holdsAny(const TargetRow& row) const {
  // The first slot decides whether the row needs anything, so a row's items must be filled from
  // the front.
  if (!row.needs[0]) return true;
  for (bool P::*held : row.needs) {
    // Unused slots are null member pointers and are stepped over; one held item out of the list is
    // enough.
    if (held && this->*held) return true;
  }
  return false;
}

// Once every painting piece hangs in the frame there is nothing more to do at it.
void pickUp::aimAtPaintingFrame(engine::SceneObject&) {
  auto* day = componentOf<startNewDay>(gameController);
  // Without a startNewDay on the game controller the frame counts as unfinished, and a press shows
  // the missing-pieces hint.
  if (day && day->allaTavelbitarOnPlace) {
    hideAimMarks();
    PickUp = false;
    return;
  }
  showAimMarks(nullptr);
  if (!PickUp) return;
  PickUp = false;
  showHint(missinTavelbitarText);
}

// Swallows the press and hides the ring, so a press made at the locked door is not left pending
// for the next thing aimed at.
void pickUp::aimAtLockedPrisonDoor(engine::SceneObject&) {
  show(mittenRing, false);
  PickUp = false;
}

// A used-up item: its hand model goes, nothing is held, nothing can be dropped.
void pickUp::consume(ObjectRef P::*hand, bool P::*held) {
  // The hand model and its flag come in as member pointers, which lets one routine serve the
  // battery, the melon, both cogwheels and the winch handle. The two arguments must belong to the
  // same item, or one item would vanish from the hand while another was lost.
  show(this->*hand, false);
  this->*held = false;
  show(dropObjectButton, false);
  show(mittenRing, false);
}

void pickUp::playOn(engine::SceneObject* target, std::string_view clip) {
  auto* clips = target ? target->getComponent<engine::ClipPlayer>() : nullptr;
  // A missing target, a missing player and an unplayable clip all end in the same log line.
  // Nothing is returned, so the caller carries on and the lock still opens without its animation.
  if (!clips || !clips->play(clip)) {
    engine::logLine("items", (target ? target->name() : std::string("a missing target")) + " cannot play \"" +
                                 std::string(clip) + "\"");
  }
}

CheckExitDoor* pickUp::exitDoor() const {
  auto* door = componentOf<CheckExitDoor>(gameController);
  // Null is a normal result for callers: most of them skip just the door's flag and finish the
  // rest of their action.
  if (!door) engine::logLine("items", engine::describe(*this) + ": the game controller carries no CheckExitDoor");
  return door;
}

void pickUp::rattleExitDoor(engine::SceneObject&) { playSound(doorLocked); }

void pickUp::rattleBatteryLever(engine::SceneObject&) {
  if (batterySpak) batterySpak->play(kLeverRefusedClip);
}

void pickUp::rattleSafe(engine::SceneObject&) { playSound(safeDoordoorLocked); }

void pickUp::cutHouseCable(engine::SceneObject& hit) {
  cutCable(hit, LampaDoor1, avklipptKabel);
  // The flag is set apart from the lamp's colour, so the door's progress does not depend on a lamp
  // or renderer being present.
  if (auto* door = exitDoor()) door->lampa1ok = true;
}

void pickUp::cutCellarCable(engine::SceneObject& hit) {
  cutCable(hit, LampaDoor2, avklipptKabelCellar);
  if (auto* door = exitDoor()) door->lampa2ok = true;
}

// The lamp over the exit door turns green: its lock is off.
void pickUp::cutCable(engine::SceneObject& hit, engine::SceneObject* lamp, engine::SceneObject* cutModel) {
  playSound(klippKabel);
  // A null lamp gives a null renderer, and the recolouring and its journal entry are skipped
  // together.
  if (auto* renderer = lamp ? lamp->getComponent<engine::Renderer>() : nullptr) {
    renderer->material().color = kCableCutLamp;
    post("green lamp ", lamp->name());
  }
  // The cable is destroyed rather than retagged, so neither this function nor its callers may
  // touch hit after this line.
  scene().destroy(hit);
  show(cutModel, true);
}

// The fan stops and its blades no longer hurt: the duct behind it is open.
void pickUp::cutAtticCable(engine::SceneObject& hit) {
  playSound(klippKabel);
  if (fan) fan->stop(kFanClip);
  show(fanCollider, false);
  // When KabelVind is set, that object is removed in place of the part the ray struck; the struck
  // part is the fallback.
  scene().destroy(KabelVind ? *KabelVind : hit);
  show(avklipptKabelVind, true);
}

// The first blow looses a plank, which then hangs on its last nail (its hinge) and keeps its
// tag; the next blow on either plank takes that plank's nail out and counts the second plank
// off. It falls as well: a plank counted off but still nailed across the door would be a plainly
// wrong sight.
void pickUp::knockPlankOff(engine::SceneObject& hit) {
  CheckExitDoor* door = exitDoor();
  // Leaves before the sound and before the plank changes, since the blow count lives on the exit
  // door and could not be kept without it.
  if (!door) return;
  playSound(taBortPlanka);
  // The flags count blows, not particular planks. Blow one on plank A sets planka1Bort and A
  // swings, still tagged "planka". Blow two, on A or on B, takes the other path and sets
  // planka2Bort.
  if (!door->planka1Bort) {
    fall(&hit);
    door->planka1Bort = true;
    return;
  }
  // The hinge has to go as well as the kinematic state: a body still joined to it would swing
  // instead of dropping.
  if (auto* nail = hit.getComponent<engine::HingeJoint>()) scene().destroy(*nail);
  fall(&hit);
  door->planka2Bort = true;
  retag(hit);
}

void pickUp::knockAtticPlankOff(engine::SceneObject& hit) {
  fall(&hit);
  playSound(taBortPlanka);
  // This tag replaces "plankavind" and has no row, so a second blow with the hammer does nothing
  // here.
  hit.setTag(std::string(kLoosePlankTag));
}

void pickUp::openExitDoor(engine::SceneObject&) {
  // Unlike the lock actions, this one leaves the target's tag alone and hands the rest to the
  // door's own sequence.
  if (auto* door = exitDoor()) door->startSequence(door->openExitdoor());
}

void pickUp::openHangLock(engine::SceneObject& hit) {
  fall(&hit);
  // The lock and Bom are separate bodies and each is released by itself; Bom may be unset without
  // holding up the lock.
  fall(Bom);
  if (auto* door = exitDoor()) door->hangLockBort = true;
  playSound(klippKabel);
  retag(hit);
}

void pickUp::openPlayhousePadlock(engine::SceneObject& hit) {
  fall(&hit);
  // The door itself is not opened here. It trades its tag for "innerdoorClosed", which has no row
  // in this table.
  if (playhouseDoor) playhouseDoor->setTag(std::string(kOrdinaryShutDoorTag));
  playSound(klippKabel);
  retag(hit);
}

void pickUp::openDoorPadlock(engine::SceneObject& hit) {
  fall(&hit);
  if (DdoorLock) DdoorLock->play(kPadlockClip);
  if (auto* door = exitDoor()) door->DpadlockBort = true;
  playSound(klippKabel);
  retag(hit);
}

void pickUp::powerBatteryLock(engine::SceneObject& hit) {
  playOn(&hit, kBatteryLockClip);
  if (auto* door = exitDoor()) door->batteryLockOk = true;
  if (batterySpak) batterySpak->play(kLeverOkClip);
  // Consuming hides the model in the hand, and the next line shows the one in the holder, so the
  // battery seems to move across in a single frame.
  consume(&P::battery, &P::havebattery);
  show(batteryOnPlace, true);
  playSound(placeBattery);
  retag(hit);
}

void pickUp::openSafe(engine::SceneObject& hit) {
  playOn(&hit, kSafeClip);
  retag(hit);
  playSound(safeDoorOpen);
}

void pickUp::openWeaponCabinet(engine::SceneObject& hit) {
  playOn(&hit, kCabinetClip);
  retag(hit);
  playSound(vapenDoorOpen);
}

void pickUp::unscrewInside(engine::SceneObject& hit) {
  // The number must be taken before retag. Read afterwards it would come from the final 'd' of
  // "Untagged": 100 - 48 = 52, which is no screw. With "screw2" it is 2, the clip is "Screw2Open"
  // and the plate is told that screw 2 is out.
  const int screw = numberOf(hit.tag());
  playOn(&hit, "Screw" + std::to_string(screw) + "Open");
  retag(hit);
  if (auto* plate = componentOf<skruvplatta>(skruvPlatta)) plate->screwOut(screw);
}

void pickUp::unscrewOutside(engine::SceneObject& hit) {
  const int screw = numberOf(hit.tag());
  // The four outside screws share one clip, each playing it on its own object; the number matters
  // only to the plate.
  playOn(&hit, kOutsideScrewClip);
  retag(hit);
  if (auto* plate = componentOf<skruvplattaOutside>(skruvPlattaOutside)) plate->screwOut(screw);
}

// A camera smashed before it caught the player can no longer catch: the bars' own colliders
// take over from the ones it watches through.
void pickUp::smashCamera(engine::SceneObject& hit) {
  show(kamera, false);
  show(kameraBroken, true);
  // If the player is already in the prison, the trigger and the bars stay as they are and only the
  // camera's look changes.
  if (!playerInPrison) {
    show(kameraSeeTrigger, false);
    collide(galler, true);
    show(gallerColliders, false);
  }
  retag(hit);
  playSound(hitCam);
}

void pickUp::placeMelonUnderBlade(engine::SceneObject&) {
  // The target is not retagged; the cutting area is hidden instead, and the flag on the
  // guillotine's trigger records that the melon lies there.
  show(giljoCutArea, false);
  show(melonInPlace, true);
  if (auto* blade = componentOf<giljotinTrigger>(giljotin)) blade->meloninPlace = true;
  playSound(placeMelon);
  consume(&P::melon, &P::havemelon);
}

// Cogwheel 1 goes first when both are carried; the second fitted opens the toy-house lock.
void pickUp::fitCogwheel(engine::SceneObject& hit) {
  // Decided once, since consume clears the very flag it is read from. With both wheels carried,
  // press one fits wheel 1 and clears havekugg1; press two then finds it false and fits wheel 2.
  const bool first = havekugg1;
  show(first ? kugg1inPlace : kugg2inPlace, true);
  (first ? kugg1OK : kugg2OK) = true;
  playSound(placebrunnsvev);
  if (first) consume(&P::kugg1, &P::havekugg1);
  else consume(&P::kugg2, &P::havekugg2);
  // After the first wheel the tag stays "stortkugg", so the other wheel can still be fitted, in
  // either order.
  if (!(kugg1OK && kugg2OK)) return;
  if (playHouseLucka) playHouseLucka->play(kToyLockClip);
  retag(hit);
}

void pickUp::fitWinchHandle(engine::SceneObject& hit) {
  show(brunnsvevInPlace, true);
  show(pickUpButton, false);
  if (auto* crank = componentOf<playerVevar>(brunnsvevsHolder)) crank->vevInPlace = true;
  // The well keeps its tag; with its own colliders off there is nothing left on it for a ray to
  // meet.
  collide(&hit, false);
  playSound(placebrunnsvev);
  consume(&P::brunnsvev, &P::havebrunnsvev);
}

void pickUp::pullExtremeLockLever(engine::SceneObject& hit) {
  playOn(&hit, kLeverClip);
  retag(hit);
  if (auto* door = exitDoor()) door->extremeLockOk = true;
  show(extremeLockOn, false);
  show(extremeLockOff, true);
  playSound(drarIspak);
}

void pickUp::knockPinOut(engine::SceneObject& hit) {
  // Taken before the tag is overwritten, as with the screws, because it picks which of the door's
  // two flags is set.
  const int pin = numberOf(hit.tag());
  playOn(&hit, kPinClip);
  retag(hit);
  auto* door = componentOf<prisonDoorOpenClose>(prisonDoor);
  if (door) (pin == 1 ? door->sprint1Bort : door->sprint2Bort) = true;
}

}  // namespace brekka
