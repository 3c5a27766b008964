/*
 * Ends a day on which the player was caught under a bed, as one sequence of timed steps.
 * EndDayUnderBed holds the waits. The helpers between them run straight through: they fade music
 * and screen, take the player out from under the bed, then put player, controls and enemy back and
 * start the next day. Much of the work is done by setting flags on other components, so order
 * matters: the caught and taken flags raised on the way are lowered again at the reset. Where a
 * helper finds a tested reference missing, it skips that part and the rest goes on.
 */
#include "day_cycle/playerCaughtUnderBed.h"

#include <string>

#include "audio/ChaseMusicFaders.h"
#include "audio/backgroundSound.h"
#include "day_cycle/BearTrapSweep.h"
#include "day_cycle/MainCameraLook.h"
#include "day_cycle/furnitureControlls.h"
#include "day_cycle/resetDay.h"
#include "day_cycle/startNewDay.h"
#include "doors/openDoors.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiImage.h"
#include "items/pickUp.h"
#include "player/CameraFollowExample.h"
#include "player/HidingButtons.h"
#include "player/bedEyes.h"

namespace brekka {

using engine::componentOf;
using engine::show;

namespace {

constexpr float kMusicWait = 1.7f;      // seconds before the music and the screen go
constexpr float kAmbienceWait = 2.0f;   // seconds of black before the ambience fades
constexpr float kLeaveBedWait = 3.0f;   // seconds of fading ambience before the player leaves the bed
constexpr float kDropWait = 0.1f;       // seconds for the pick-up dispatcher to put the held item down
// Local rotations of the under-bed cameras when the player leaves, degrees.
constexpr glm::vec3 kBed1Camera{0.0f, -90.0f, 0.0f};
constexpr glm::vec3 kBed2Camera{0.0f, 90.0f, 0.0f};
// The same heading as bed 1's, written as a positive angle: -90 + 360 = 270.
constexpr glm::vec3 kBed3Camera{0.0f, 270.0f, 0.0f};

void setAlpha(engine::UiImage* image, float alpha) {
  if (image) image->color.w = alpha;
}

}  // namespace

void playerCaughtUnderBed::registerType(engine::ComponentRegistry& registry) {
  using T = playerCaughtUnderBed;
  // The optional fields are filled at run time, the camera and its look by leaveBed and the trap
  // list by beartrapDestroy, so a scene may leave them unset. The clip name at the end has to
  // match the one rewindBedClip plays.
  registry.add<T>()
      .field("blackScreenTexture", &T::blackScreenTexture)
      .field("daysCountHolder", &T::daysCountHolder)
      .field("playerBedAnim", &T::playerBedAnim)
      .field("playerInBedCam", &T::playerInBedCam)
      .field("Brekka", &T::Brekka)
      .field("BrekkaStartPos", &T::BrekkaStartPos)
      .field("Player", &T::Player)
      .field("PlayerStartPos", &T::PlayerStartPos)
      .field("playerCam", &T::playerCam)
      .field("joystick", &T::joystick)
      .field("joystickTexture", &T::joystickTexture)
      .field("joystickRingTexture", &T::joystickRingTexture)
      .field("crouchButton", &T::crouchButton)
      .field("optionButton", &T::optionButton)
      .field("mittPrick", &T::mittPrick)
      .field("allBedButtons", &T::allBedButtons)
      .field("dropButtonHolder", &T::dropButtonHolder)
      .field("shootButtonHolder", &T::shootButtonHolder)
      .field("dropButton", &T::dropButton)
      .field("remoteAndSprayButtonParent", &T::remoteAndSprayButtonParent)
      .field("furnitureHolder", &T::furnitureHolder)
      .field("beartraps", &T::beartraps).optional()
      .field("bedCam1Holder", &T::bedCam1Holder)
      .field("bedCam2Holder", &T::bedCam2Holder)
      .field("bedCam3Holder", &T::bedCam3Holder)
      .field("bedCam1", &T::bedCam1)
      .field("bedCam2", &T::bedCam2)
      .field("bedCam3", &T::bedCam3)
      .field("bedButton1", &T::bedButton1)
      .field("bedButton2", &T::bedButton2)
      .field("bedButton3", &T::bedButton3)
      .field("playerStop", &T::playerStop).optional()
      .field("playerStopscript", &T::playerStopscript).optional()
      .field("DoorHolder", &T::DoorHolder)
      .field("PickUpHolder", &T::PickUpHolder)
      .field("soundHolder2", &T::soundHolder2)
      .field("teddyMusicHolder", &T::teddyMusicHolder)
      .field("brekkaHuntMusicHolder", &T::brekkaHuntMusicHolder)
      .field("bastuSteamHolder", &T::bastuSteamHolder)
      .field("spraySoundholder", &T::spraySoundholder)
      .looksUpObject("Main Camera")
      .playsClip("PlayerInBed");
}

engine::Sequence playerCaughtUnderBed::EndDayUnderBed() {
  show(mittPrick, false);
  co_await engine::waitSeconds(kMusicWait);
  blackOut();
  co_await engine::waitSeconds(kAmbienceWait);
  if (auto* ambience = componentOf<backgroundSound>(soundHolder2)) ambience->fadeDown = true;
  co_await engine::waitSeconds(kLeaveBedWait);
  leaveBed();
  // leaveBed only asks for the drop, by a flag on pickUp. Without this wait the reset would hide
  // Player and lower the taken flag before pickUp had a chance to act on it.
  co_await engine::waitSeconds(kDropWait);
  resetAndNextDay();
}

void playerCaughtUnderBed::beartrapDestroy() { sweepBearTraps(scene(), beartraps); }

void playerCaughtUnderBed::chaseMusicCaught(bool caught) {
  if (auto* music = componentOf<fadeUpDownTeddyMusic>(teddyMusicHolder)) music->playerCaught = caught;
  if (auto* music = componentOf<fadeUpDownBrekkaHunt>(brekkaHuntMusicHolder)) music->playerCaught = caught;
}

void playerCaughtUnderBed::blackOut() {
  chaseMusicCaught(true);
  if (blackScreenTexture) blackScreenTexture->crossFadeAlpha(1.0f, kBlackOutSeconds, false);
}

void playerCaughtUnderBed::leaveBed() {
  // The holder goes on before bedPass because leaveBedButton skips a button that is not active in
  // the hierarchy. With the holder off, a raised PlayerHiding would stay raised.
  show(allBedButtons, true);
  bedPass();
  show(Player, true);
  setPlayerTaken(true);
  // Searched for after Player is switched on, since the camera has to be active to be found, as
  // the log line below says.
  MainCameraLook found = findMainCameraLook(scene());
  playerStop = found.camera;
  playerStopscript = found.look;
  // The look keeps its own pitch beside the camera's rotation, so both are cleared. A pitch left
  // here could tilt the view again when the look next runs.
  if (playerStopscript) playerStopscript->rotationx = 0.0f;
  else engine::logLine("day", "playerCaughtUnderBed: no active \"Main Camera\" with a CameraFollowExample");
  if (playerCam) playerCam->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
  if (auto* items = componentOf<pickUp>(PickUpHolder)) items->dropObject = true;
}

// Takes the view out from under whichever bed the player hid under; beds not in use stay as they
// are. The button classes are named in full: the fields bedButton2 and bedButton3 hide them.
void playerCaughtUnderBed::bedPass() {
  leaveBedCamera<bedEyes>(bedCam1Holder, bedCam1, kBed1Camera);
  leaveBedCamera<bedEyes2>(bedCam2Holder, bedCam2, kBed2Camera);
  leaveBedCamera<bedEyes3>(bedCam3Holder, bedCam3, kBed3Camera);
  leaveBedButton<brekka::bedButton>(bedButton1);
  leaveBedButton<brekka::bedButton2>(bedButton2);
  leaveBedButton<brekka::bedButton3>(bedButton3);
}

// An active holder marks the bed in use, so it is tested first and switched off last. A camera
// without its Eyes component still gets its angles, and the holder still goes off.
template <typename Eyes>
void playerCaughtUnderBed::leaveBedCamera(engine::SceneObject* holder, engine::SceneObject* camera,
                                          glm::vec3 angles) {
  if (!holder || !holder->activeInHierarchy()) return;
  if (auto* eyes = componentOf<Eyes>(camera)) {
    eyes->lookAtBrekka = false;
    // This is the look the bed's eyes refer to, not this component's field of the same name, which
    // leaveBed looks up separately.
    if (eyes->playerStopscript) eyes->playerStopscript->setEnabled(true);
  }
  if (camera) camera->transform().setLocalEulerAngles(angles);
  holder->setActive(false);
}

template <typename Button>
void playerCaughtUnderBed::leaveBedButton(engine::SceneObject* button) {
  if (!button || !button->activeInHierarchy()) return;
  // Cleared before the button goes off: later calls skip an inactive button, and the flag would be
  // out of their reach.
  if (auto* hide = componentOf<Button>(button)) hide->PlayerHiding = false;
  button->setActive(false);
}

void playerCaughtUnderBed::setPlayerTaken(bool taken) {
  if (auto* doors = componentOf<openDoors>(DoorHolder)) doors->playerTaken = taken;
  if (auto* items = componentOf<pickUp>(PickUpHolder)) items->playerTaken = taken;
}

// Runs without a wait between its steps. switchControls comes before bedPass because it turns on
// the holder the buttons need, and startNextDay comes last so that the clean-up and newDay begin
// from the restored state.
void playerCaughtUnderBed::resetAndNextDay() {
  setPlayerTaken(false);
  putBackInBed();
  switchControls();
  // A second pass after leaveBed's. A bed closed the first time is inactive and skipped, so this
  // touches just what has become active since, such as a button switched on during the drop wait.
  bedPass();
  resetBrekka();
  show(mittPrick, false);
  rewindBedClip();
  startNextDay();
}

void playerCaughtUnderBed::putBackInBed() {
  show(Player, false);
  show(dropButtonHolder, true);
  show(shootButtonHolder, true);
  show(dropButton, false);
  show(playerInBedCam, true);
  if (Player && PlayerStartPos) {
    Player->transform().setPositionAndRotation(PlayerStartPos->position(), PlayerStartPos->rotation());
  }
  if (!Brekka) return;
  // Switched off while she is moved, so her agent starts afresh from the start position.
  Brekka->setActive(false);
  // Only her position is restored; she keeps her rotation, while the player above gets both.
  // Without a start position she is still switched off and on, and she ends active even if she was
  // inactive before.
  if (BrekkaStartPos) Brekka->transform().setPosition(BrekkaStartPos->position());
  Brekka->setActive(true);
}

void playerCaughtUnderBed::switchControls() {
  setAlpha(joystickTexture, kJoystickAlpha);
  setAlpha(joystickRingTexture, kJoystickAlpha);
  show(joystick, false);
  show(crouchButton, false);
  show(optionButton, false);
  show(spraySoundholder, false);
  show(remoteAndSprayButtonParent, true);
  show(allBedButtons, true);
  show(bastuSteamHolder, false);
}

// Clears the catch, chase and hiding flags so that the next day does not begin with the last one's
// hunt. The brain is switched off as well and is not switched on again here, though her object
// stays active.
void playerCaughtUnderBed::resetBrekka() {
  auto* brain = componentOf<EnemyAIBrekka>(Brekka);
  if (!brain) return;
  brain->playerGetCaught = false;
  brain->attackingPlayer = false;
  brain->huntPlayer = false;
  brain->setEnabled(false);
  brain->brekkaLookUnderBed = false;
  brain->hidingUnderBed1 = false;
  brain->hidingUnderBed2 = false;
  brain->hidingUnderBed3 = false;
  brain->playerHidingUnderBed = false;
  brain->playerInHole = false;
  brain->spiderIsDead = false;
}

void playerCaughtUnderBed::rewindBedClip() {
  auto* bed = componentOf<engine::ClipPlayer>(playerBedAnim);
  if (!bed) return;
  // Set before play, so the clip starts out running backward. At -50 a clip two seconds long would
  // be over in 2 / 50 = 0.04 seconds. The speed is not set back here.
  bed->setSpeed("PlayerInBed", kRewindSpeed);
  bed->play("PlayerInBed");
}

// The clean-up and the new day run on this component's runner, so they outlive this sequence.
void playerCaughtUnderBed::startNextDay() {
  if (auto* furniture = componentOf<furnitureControlls>(furnitureHolder)) startSequence(furniture->cleanUp());
  auto* spine = componentOf<startNewDay>(daysCountHolder);
  // Built and posted before newDay starts, so the entry describes the day that is ending and
  // stands ahead of anything newDay posts.
  engine().journal().post(dayEnds(spine));
  if (spine) startSequence(spine->newDay());
  else engine::logLine("day", "playerCaughtUnderBed: daysCountHolder has no startNewDay; no next day starts");
  // The catch's fade-out is over once a new day starts; left set, the chase music of every later
  // day would fade out as soon as it began.
  chaseMusicCaught(false);
  // resetDay is looked up on its own, so the door reset and the trap sweep run even when
  // startNewDay is missing and no next day starts.
  if (auto* doors = componentOf<resetDay>(daysCountHolder)) doors->resetDays();
  beartrapDestroy();
}

}  // namespace brekka
