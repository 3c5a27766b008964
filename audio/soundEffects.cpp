/*
 * Forwards each operation to playOnceHere with the bank itself, one clip pointer and that clip's
 * field name. The bank keeps no playback state of its own, so its operations can be called in any
 * order.
 */
#include "audio/soundEffects.h"

#include "audio/OneShotHere.h"
#include "engine/core/Log.h"

namespace brekka {

void soundEffects::registerType(engine::ComponentRegistry& registry) {
  // Each string repeats its member's spelling, odd capitals included. A new effect needs a member,
  // a field entry here and an operation below that passes the same name.
  registry.add<soundEffects>()
      .field("PCaught", &soundEffects::PCaught)
      .field("PCaughtNightmare", &soundEffects::PCaughtNightmare)
      .field("exitDoorOpen", &soundEffects::exitDoorOpen)
      .field("playerHit", &soundEffects::playerHit)
      .field("hukaSig", &soundEffects::hukaSig)
      .field("stand", &soundEffects::stand)
      .field("bedNer", &soundEffects::bedNer)
      .field("bedUpp", &soundEffects::bedUpp)
      .field("manakin", &soundEffects::manakin)
      .field("crossbowShoot", &soundEffects::crossbowShoot)
      .field("crossbowLoad", &soundEffects::crossbowLoad)
      .field("inCoffin", &soundEffects::inCoffin)
      .field("OutCoffin", &soundEffects::OutCoffin)
      .field("landSound", &soundEffects::landSound)
      .field("landBRSound", &soundEffects::landBRSound)
      .field("fallFloor", &soundEffects::fallFloor)
      .field("placeTavelbit", &soundEffects::placeTavelbit)
      .field("gunShot", &soundEffects::gunShot)
      .field("inCar", &soundEffects::inCar)
      .field("outCar", &soundEffects::outCar)
      .field("shotgunLoad", &soundEffects::shotgunLoad)
      .field("shotgunEmpty", &soundEffects::shotgunEmpty)
      .field("pickUpLoaded", &soundEffects::pickUpLoaded)
      .field("remoteSound", &soundEffects::remoteSound);
}

void soundEffects::playerCaught() {
  // Written before the clip is played, so the line appears whether or not PCaught is set.
  engine::logLine("audio", "her here");
  playOnceHere(*this, PCaught, "PCaught");
}

void soundEffects::playerCaughtNightmare() {
  // Repeats playerCaught's play call instead of calling that method, which keeps the debug line
  // out of the nightmare catch. The second clip does not wait for the first.
  playOnceHere(*this, PCaught, "PCaught");
  playOnceHere(*this, PCaughtNightmare, "PCaughtNightmare");
}

void soundEffects::openExitDoor() { playOnceHere(*this, exitDoorOpen, "exitDoorOpen"); }
void soundEffects::playerGetHit() { playOnceHere(*this, playerHit, "playerHit"); }
void soundEffects::hukarSig() { playOnceHere(*this, hukaSig, "hukaSig"); }
void soundEffects::standUp() { playOnceHere(*this, stand, "stand"); }
void soundEffects::underBed() { playOnceHere(*this, bedNer, "bedNer"); }
void soundEffects::fromBed() { playOnceHere(*this, bedUpp, "bedUpp"); }
void soundEffects::manakinLook() { playOnceHere(*this, manakin, "manakin"); }
// The method and the clip field differ only in the case of their first letter, here and in
// CrossbowLoad; C++ treats them as two names, so the capital matters.
void soundEffects::CrossbowShoot() { playOnceHere(*this, crossbowShoot, "crossbowShoot"); }
void soundEffects::CrossbowLoad() { playOnceHere(*this, crossbowLoad, "crossbowLoad"); }
void soundEffects::CoffinIn() { playOnceHere(*this, inCoffin, "inCoffin"); }
// This field begins with a capital, unlike inCoffin, and the string has to follow it to match the
// registered name.
void soundEffects::CoffinUt() { playOnceHere(*this, OutCoffin, "OutCoffin"); }
void soundEffects::playerLandSound() { playOnceHere(*this, landSound, "landSound"); }
// A clip apart from landSound; the caller picks the landing by the operation it calls.
void soundEffects::playerLandBRSound() { playOnceHere(*this, landBRSound, "landBRSound"); }
void soundEffects::playerFallFloor() { playOnceHere(*this, fallFloor, "fallFloor"); }
void soundEffects::tavelbitPlace() { playOnceHere(*this, placeTavelbit, "placeTavelbit"); }
void soundEffects::GunShoot() { playOnceHere(*this, gunShot, "gunShot"); }
void soundEffects::CarIn() { playOnceHere(*this, inCar, "inCar"); }
void soundEffects::CarOut() { playOnceHere(*this, outCar, "outCar"); }
// Nothing here knows whether the shotgun holds a shell: the caller decides between this and
// emptyShotgun.
void soundEffects::loadShotgun() { playOnceHere(*this, shotgunLoad, "shotgunLoad"); }
void soundEffects::emptyShotgun() { playOnceHere(*this, shotgunEmpty, "shotgunEmpty"); }
void soundEffects::loadedPickup() { playOnceHere(*this, pickUpLoaded, "pickUpLoaded"); }
void soundEffects::clickRemote() { playOnceHere(*this, remoteSound, "remoteSound"); }

}  // namespace brekka
