#pragma once
// The sound bank: one operation per one-shot effect, each played at the bank's own position.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The scene's one bank of effects (caught, hit, crossbow, coffin, car, landing ...). Every
/// operation plays its clip once at the bank's world position, fully positional at volume 1, on a
/// temporary "One shot audio" object; the player, items, doors and day-cycle components call them.
class soundEffects : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "soundEffects";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  const engine::SoundClip* PCaught = nullptr;           ///< the player is caught
  const engine::SoundClip* PCaughtNightmare = nullptr;  ///< the nightmare catch, over the catch
  const engine::SoundClip* exitDoorOpen = nullptr;      ///< the exit door opens
  const engine::SoundClip* playerHit = nullptr;         ///< the player is struck
  const engine::SoundClip* hukaSig = nullptr;           ///< the player crouches
  const engine::SoundClip* stand = nullptr;             ///< the player stands up
  const engine::SoundClip* bedNer = nullptr;            ///< the player slides under a bed
  const engine::SoundClip* bedUpp = nullptr;            ///< the player comes out from under a bed
  const engine::SoundClip* manakin = nullptr;           ///< the mannequin looks
  const engine::SoundClip* crossbowShoot = nullptr;     ///< the crossbow fires
  const engine::SoundClip* crossbowLoad = nullptr;      ///< the crossbow is loaded
  const engine::SoundClip* inCoffin = nullptr;          ///< the player gets into a coffin
  const engine::SoundClip* OutCoffin = nullptr;         ///< the player gets out of a coffin
  const engine::SoundClip* landSound = nullptr;         ///< the player lands
  const engine::SoundClip* landBRSound = nullptr;       ///< the second landing sound
  const engine::SoundClip* fallFloor = nullptr;         ///< the player falls to the floor
  const engine::SoundClip* placeTavelbit = nullptr;     ///< a painting piece is placed
  const engine::SoundClip* gunShot = nullptr;           ///< the shotgun fires
  const engine::SoundClip* inCar = nullptr;             ///< the player gets into the car
  const engine::SoundClip* outCar = nullptr;            ///< the player gets out of the car
  const engine::SoundClip* shotgunLoad = nullptr;       ///< the shotgun is loaded
  const engine::SoundClip* shotgunEmpty = nullptr;      ///< the shotgun clicks empty
  const engine::SoundClip* pickUpLoaded = nullptr;      ///< a loaded weapon is picked up
  const engine::SoundClip* remoteSound = nullptr;       ///< the remote is clicked

  /// Plays `PCaught`: the catch; also writes the debug line "her here".
  void playerCaught();
  /// The nightmare catch: `PCaught` and `PCaughtNightmare` start at once.
  void playerCaughtNightmare();
  /// Plays `exitDoorOpen`.
  void openExitDoor();
  /// Plays `playerHit`.
  void playerGetHit();
  /// Plays `hukaSig`: the crouch.
  void hukarSig();
  /// Plays `stand`.
  void standUp();
  /// Plays `bedNer`.
  void underBed();
  /// Plays `bedUpp`.
  void fromBed();
  /// Plays `manakin`.
  void manakinLook();
  /// Plays `crossbowShoot`.
  void CrossbowShoot();
  /// Plays `crossbowLoad`.
  void CrossbowLoad();
  /// Plays `inCoffin`.
  void CoffinIn();
  /// Plays `OutCoffin`.
  void CoffinUt();
  /// Plays `landSound`.
  void playerLandSound();
  /// Plays `landBRSound`.
  void playerLandBRSound();
  /// Plays `fallFloor`.
  void playerFallFloor();
  /// Plays `placeTavelbit`.
  void tavelbitPlace();
  /// Plays `gunShot`.
  void GunShoot();
  /// Plays `inCar`.
  void CarIn();
  /// Plays `outCar`.
  void CarOut();
  /// Plays `shotgunLoad`.
  void loadShotgun();
  /// Plays `shotgunEmpty`.
  void emptyShotgun();
  /// Plays `pickUpLoaded`.
  void loadedPickup();
  /// Plays `remoteSound`.
  void clickRemote();
};

}  // namespace brekka
