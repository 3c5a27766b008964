/*
 * Swaps the player for a hiding place's view and back, with one template body for six places whose
 * differences sit in kRows. update() counts the touches lifted on the button and calls enter() or
 * leave() by PlayerHiding, which those two flip. Both switch the player's object and the rig in
 * opposite directions, write the place's two flags on EnemyAIBrekka, change the controls through
 * showControls(), turn a coffin's lid and post to the journal. Where the brain, the sound bank or
 * the lid is not found, that step is skipped and the rest still runs.
 */
#include "player/HidingButtons.h"

#include <string>

#include "audio/soundEffects.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ScreenButtons.h"

namespace brekka {
namespace {

using engine::componentOf;
using engine::show;

// What one hiding place sets on her brain, how the views turn, what it sounds like and what the
// journal calls it.
struct PlaceRow {
  // Pointers to members let one body write different flags: bed 2 sets playerHidingUnderBed and
  // hidingUnderBed2. The three beds share the first flag, and the second tells them apart.
  bool EnemyAIBrekka::*placeFlag;  // any bed, coffin or the car
  bool EnemyAIBrekka::*whichFlag;  // this one of them
  glm::vec3 entryCamera;           // the rig camera's local angles on entering, degrees
  glm::vec3 exitPlayer;            // the player's local angles on leaving, degrees
  void (soundEffects::*enterSound)();
  void (soundEffects::*leaveSound)();
  // The name under which registerType() registers the `rig` member, since it differs between
  // places.
  std::string_view rigField;
  std::string_view hiding;   // the journal's words: "player hides under bed 1"
  std::string_view leaving;  // "player leaves bed 1"
};

using B = EnemyAIBrekka;
using S = soundEffects;
// Indexed by the number of the HidingPlace, so the rows must keep the order of the enum:
// HouseCoffin is 3 and takes the fourth row, with hidingInCoffin4 and an entry camera at y -180.
// Two rows swapped would still compile, but each place would then set the other's flags.
constexpr std::array<PlaceRow, 6> kRows{{
    {&B::playerHidingUnderBed, &B::hidingUnderBed1, {0, -90, 0}, {0, 90, 0}, &S::underBed, &S::fromBed, "underBed",
     "under bed 1", "bed 1"},
    {&B::playerHidingUnderBed, &B::hidingUnderBed2, {0, -90, 0}, {0, 0, 0}, &S::underBed, &S::fromBed, "underBed",
     "under bed 2", "bed 2"},
    {&B::playerHidingUnderBed, &B::hidingUnderBed3, {0, -90, 0}, {0, -90, 0}, &S::underBed, &S::fromBed, "underBed",
     "under bed 3", "bed 3"},
    {&B::playerHidingInCoffin, &B::hidingInCoffin4, {0, -180, 0}, {0, 0, 0}, &S::CoffinIn, &S::CoffinUt, "inCoffin",
     "in the house coffin", "the house coffin"},
    {&B::playerHidingInCoffinBackyard, &B::hidingInCoffinBY, {0, -180, 0}, {0, 0, 0}, &S::CoffinIn, &S::CoffinUt,
     "inCoffin", "in the backyard coffin", "the backyard coffin"},
    {&B::playerHidingInCar, &B::hidingInCar, {0, 0, 0}, {0, 0, 0}, &S::CarIn, &S::CarOut, "inCoffin", "in the car", "the car"},
}};

}  // namespace

template <HidingPlace Place>
void HidingButton<Place>::registerType(engine::ComponentRegistry& registry) {
  using T = HidingButton;
  auto type = registry.add<T>();
  type.field("player", &T::player)
      .field("brekka", &T::brekka)
      .field(std::string(kRows[static_cast<int>(Place)].rigField), &T::rig)
      .field("underBedCam", &T::underBedCam)
      .field("PlayerHiding", &T::PlayerHiding)
      .field("joystick", &T::joystick)
      .field("crouchButton", &T::crouchButton)
      .field("dropButtonHolder", &T::dropButtonHolder)
      .field("shootButtonHolder", &T::shootButtonHolder)
      .field("shootGunButtonHolder", &T::shootGunButtonHolder)
      .field("pickupButton", &T::pickupButton)
      .field("openDoorButton", &T::openDoorButton)
      .field("mittenRing", &T::mittenRing)
      .field("soundHolder", &T::soundHolder)
      .field("hideTexture", &T::hideTexture)
      .field("UnhideTexture", &T::UnhideTexture)
      .field("button", &T::button);
  // Decided at compile time: the lid members exist in all six classes, but the two coffins alone
  // register them as fields.
  if constexpr (kHasLid) {
    type.field("coffinLock", &T::coffinLock).field("lockRotXNer", &T::lockRotXNer).field("lockRotXUpp", &T::lockRotXUpp);
  }
}

template <HidingPlace Place>
void HidingButton<Place>::update() {
  const int presses = touchesEndingOn(engine().system<engine::Input>(), button.get());
  // Each lifted touch flips PlayerHiding, so two in one frame while outside run enter() and then
  // leave(), and the player ends outside again.
  for (int i = 0; i < presses; ++i) {
    if (!PlayerHiding) enter();
    else leave();
  }
  // Set every frame after the presses, so the picture also follows when other code clears
  // PlayerHiding.
  if (button) button->sprite = PlayerHiding ? UnhideTexture : hideTexture;
}

template <HidingPlace Place>
void HidingButton<Place>::enter() {
  constexpr const PlaceRow& row = kRows[static_cast<int>(Place)];
  show(player.get(), false);
  PlayerHiding = true;
  show(rig.get(), true);
  if (underBedCam) underBedCam->setLocalEulerAngles(row.entryCamera);
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) {
    brain->*row.placeFlag = true;
    brain->*row.whichFlag = true;
    // Cleared on entering and not set again by leave().
    brain->playerNearBrekka = false;
  }
  showControls(false, true);
  turnLid(lockRotXNer);
  if (auto* sounds = componentOf<soundEffects>(soundHolder)) (sounds->*row.enterSound)();
  engine().journal().post("player hides " + std::string(row.hiding));
}

template <HidingPlace Place>
void HidingButton<Place>::leave() {
  constexpr const PlaceRow& row = kRows[static_cast<int>(Place)];
  show(rig.get(), false);
  if (player) {
    player->setActive(true);
    // Replaces the player's whole local rotation: leaving bed 1 ends at y 90, bed 2 at y 0, bed 3
    // at y -90.
    player->transform().setLocalEulerAngles(row.exitPlayer);
  }
  PlayerHiding = false;
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) {
    brain->*row.placeFlag = false;
    brain->*row.whichFlag = false;
  }
  // The pick-up, open and aim marks come back when their dispatchers see something to use.
  showControls(true, false);
  turnLid(lockRotXUpp);
  if (auto* sounds = componentOf<soundEffects>(soundHolder)) (sounds->*row.leaveSound)();
  engine().journal().post("player leaves " + std::string(row.leaving));
}

// enter() passes (false, true) and hides all eight controls; leave() passes (true, false) and
// brings back the first five, so the last three stay as they are.
template <HidingPlace Place>
void HidingButton<Place>::showControls(bool shown, bool dispatcherButtons) {
  for (engine::SceneObject* control : {joystick.get(), crouchButton.get(), dropButtonHolder.get(),
                                       shootButtonHolder.get(), shootGunButtonHolder.get()}) {
    show(control, shown);
  }
  if (!dispatcherButtons) return;
  for (engine::SceneObject* control : {pickupButton.get(), openDoorButton.get(), mittenRing.get()}) show(control, shown);
}

template <HidingPlace Place>
void HidingButton<Place>::turnLid(float angle) {
  // Beds and the car compile to the empty branch, so enter() and leave() can call this for any
  // place. On a coffin y and z are set to 0 along with the new x angle.
  if constexpr (kHasLid) {
    if (coffinLock) coffinLock->setLocalEulerAngles({angle, 0.0f, 0.0f});
  } else {
    (void)angle;
  }
}

// The member bodies are defined in this .cpp, so each class must be instantiated here to match its
// extern line in the header. A seventh place needs both lines, a row in kRows and a name in
// kHidingButtonNames, and the size 6 of both arrays raised.
template class HidingButton<HidingPlace::Bed1>;
template class HidingButton<HidingPlace::Bed2>;
template class HidingButton<HidingPlace::Bed3>;
template class HidingButton<HidingPlace::HouseCoffin>;
template class HidingButton<HidingPlace::BackyardCoffin>;
template class HidingButton<HidingPlace::Car>;

}  // namespace brekka
