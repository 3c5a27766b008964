/*
 * Gathers the registration of the player's component types in one function, which hands the same
 * registry to each type's static registerType(). The types describe their own names and fields;
 * this code decides which of them are registered at all. A new player component therefore needs
 * its header included and a call added here.
 */
#include "player/PlayerTypes.h"

#include "player/bedEyes.h"
#include "player/soundEffectsBeds.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/CameraFollowExample.h"
#include "player/InputController.h"
#include "player/FootstepScript.h"
#include "player/playerFallingSound.h"
#include "player/stratFallTimer.h"
#include "player/houseRoom.h"
#include "player/playerRoom.h"
#include "player/playerLandBR.h"
#include "player/SoundEffectsPlayerInBed.h"
#include "player/playerCrawl.h"
#include "player/playerInBeartrap.h"
#include "player/BearTrap.h"
#include "player/seeBearTrap.h"
#include "player/removeBeartrap.h"
#include "player/HidingButtons.h"
#include "player/HidingTriggers.h"
#include "player/PlayerWindowController.h"
#include "player/WindowJumpTriggers.h"

namespace brekka {

void registerPlayerTypes(engine::ComponentRegistry& registry) {
  bedEyes::registerType(registry);
  bedEyes2::registerType(registry);
  bedEyes3::registerType(registry);
  soundEffectsBeds::registerType(registry);
  FPSControllerNEW::registerType(registry);
  Footsteps::registerType(registry);
  CameraFollowExample::registerType(registry);
  InputController::registerType(registry);
  FootstepScript::registerType(registry);
  playerFallingSound::registerType(registry);
  stratFallTimer::registerType(registry);
  houseRoom::registerType(registry);
  playerRoom::registerType(registry);
  playerLandBR::registerType(registry);
  SoundEffectsPlayerInBed::registerType(registry);
  playerCrawl::registerType(registry);
  playerInBeartrap::registerType(registry);
  BearTrap::registerType(registry);
  seeBearTrap::registerType(registry);
  removeBeartrap::registerType(registry);
  // These six names are aliases of one template, HidingButton, but each instantiation is a type of
  // its own with its own registered name, so each needs its own call.
  bedButton::registerType(registry);
  bedButton2::registerType(registry);
  bedButton3::registerType(registry);
  coffinButton::registerType(registry);
  coffinButtonBackyard::registerType(registry);
  insideCarButton::registerType(registry);
  // Covers six trigger types in one call, from bedTrigger to gardeTrigger; a new hiding volume is
  // added inside that function, not here.
  registerHidingTriggers(registry);
  PlayerWindowController::registerType(registry);
  CanJumpOut::registerType(registry);
  CanJumpIn::registerType(registry);
}

}  // namespace brekka
