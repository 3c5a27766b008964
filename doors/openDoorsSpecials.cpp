// The open button's special objects, each carried out whole by the dispatcher: the garage port,
// the microwave, the fan, the window, the guillotine's lever, the secret door's button, the
// car's loose door and glove compartment, the crow and its cage, the painting lever and the
// duct's grille.

#include <string>

#include "doors/carFrontSensor.h"
#include "doors/destroyCarDoor.h"
#include "doors/openDoors.h"
#include "enemy/CrowControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "player/PlayerWindowController.h"
#include "player/playerCrawl.h"
#include "player/playerInBeartrap.h"

namespace brekka {

using engine::componentOf;
using engine::show;

// The port refuses (once per press) until the scene unlocks it; open, it rolls up and its
// blocking part goes. The press is used up with it, so that it cannot go on to open the car's
// bonnet that the ray meets next.
void openDoors::garagePort(const TagRow&, engine::SceneObject& hit) {
  showButton(true);
  if (!openTheDoor) return;
  if (!garageportLock) {
    if (!guard()) return;
    showText(garageportLockedText);
    playSoundClip(brokenCarDoor);
    post("locked ", hit);
    return;
  }
  playOn(garageportAnimHolder, "garageportOpen");
  playSoundClip(garagePortSound);
  if (auto* sensor = componentOf<carFrontSensor>(carSensorFront)) sensor->garagedoorOpen = true;
  post("opened ", hit);
  scene().destroy(hit);
  endPress();
}

void openDoors::microwave(const TagRow&, engine::SceneObject& hit) {
  showButton(true);
  if (!openTheDoor) return;
  playOn(&hit, "MicroDoorOpen");
  hit.setTag(std::string(engine::SceneObject::kUntagged));
  playSoundClip(microDoor);
  show(microSparks, true);
  post("opened ", hit);
}

// The blades hurt once per load of the house; after that the fan is nothing to the button.
void openDoors::fan(const TagRow&, engine::SceneObject&) {
  if (playerFanHurt || !guardedPress()) return;
  hurtPlayer();
  playerFanHurt = true;
  showButton(false);
  playSoundClip(fingerFan);
  engine().journal().post("hurt by the fan");
}

// A crouching player cannot climb: the window does nothing at all then.
void openDoors::window(const TagRow&, engine::SceneObject&) {
  auto* crawl = componentOf<playerCrawl>(checkPcrouch);
  if (crawl && crawl->PlayerHukarSig) return;
  if (canJumpOut) {
    jumpThroughWindow(canJumpOut, &PlayerWindowController::jumpOut);
  } else if (canJumpIn) {
    jumpThroughWindow(canJumpIn, &PlayerWindowController::jumpIn);
  } else {
    showButton(false);
  }
}

void openDoors::jumpThroughWindow(bool& canJump, void (PlayerWindowController::*jump)()) {
  showButton(true);
  auto* controller = componentOf<PlayerWindowController>(winController);
  if (!openTheDoor || !controller || !guard()) return;
  (controller->*jump)();
  showButton(false);
  canJump = false;
  show(checkPcrouch, false);
}

void openDoors::guillotineLever(const TagRow&, engine::SceneObject& hit) {
  if (!guardedPress()) return;
  playOn(giljotin, "giljotinOn");
  playSoundClip(giljotinLjud);
  showButton(false);
  hit.setTag(std::string(engine::SceneObject::kUntagged));
  post("pulled ", hit);
}

// The button lets the secret door open a crack; its volume opens it the rest of the way.
void openDoors::secretDoorButtonPressed(const TagRow&, engine::SceneObject& hit) {
  if (!guardedPress()) return;
  playOn(secretDoor, "SecretDoorOpenLittle");
  playSoundClip(secretDoorButton);
  show(secretDoorTrigger, true);
  showButton(false);
  hit.setTag(std::string(engine::SceneObject::kUntagged));
  post("pressed ", hit);
}

// The loose door stops being kinematic and falls off its last hinge.
void openDoors::brokenCarDoorPulled(const TagRow&, engine::SceneObject& hit) {
  if (!guardedPress()) return;
  playSoundClip(brokenCarDoor);
  if (auto* body = hit.getComponent<engine::RigidBody>()) body->setKinematic(false);
  else engine::logLine("doors", hit.name() + " has no rigid body to fall with");
  hit.setTag(std::string(engine::SceneObject::kUntagged));
  if (auto* remover = hit.getComponent<destroyCarDoor>()) remover->destroyBrokenCardorr = true;
  endPress();
  post("pulled off ", hit);
}

void openDoors::gloveCompartment(const TagRow&, engine::SceneObject& hit) {
  if (!guardedPress()) return;
  playOn(&hit, "handskfackOpen");
  post("opened ", hit);
  clear(hit, secretDoorButton);
}

// A hand put into the crow's reach: it pecks, and for 2 s it cannot be tried again.
void openDoors::crowSteal(const TagRow&, engine::SceneObject&) {
  if (playerTrySteal || !guardedPress()) return;
  if (auto* crow = componentOf<CrowControl>(Crow)) crow->playerSteal = true;
  hurtPlayer();
  playerTrySteal = true;
  showButton(false);
  playSoundClip(crowAttack);
  startSequence(crowAttackPlayer());
  engine().journal().post("crow pecks the player");
}

engine::Sequence openDoors::crowAttackPlayer() {
  co_await engine::waitSeconds(kCrowRestSeconds);
  playerTrySteal = false;
}

void openDoors::paintingLever(const TagRow&, engine::SceneObject& hit) {
  if (!guardedPress()) return;
  playOn(tavelspak, "Tavelspak");
  playOn(bokhylla, "BookShelfMove");
  auto* shelfSound = componentOf<engine::AudioSource>(bokhylla);
  if (shelfSound && bokhyllaLjud) shelfSound->playOneShot(*bokhyllaLjud);
  post("pulled ", hit);
  clear(hit, nullptr);
}

void openDoors::crowCageDoor(const TagRow&, engine::SceneObject& hit) {
  if (!guardedPress()) return;
  playOn(&hit, "BurDoorOpen");
  if (auto* crow = componentOf<CrowControl>(Crow)) crow->burdoorIsOpen = true;
  post("opened ", hit);
  clear(hit, burDoor);
}

void openDoors::grille(const TagRow&, engine::SceneObject& hit) {
  if (!guardedPress()) return;
  playOn(&hit, "GallerHole");
  post("opened ", hit);
  clear(hit, moveGaller);
}

void openDoors::hurtPlayer() {
  playOn(footstepScriptHolder, "playerHurt");
  if (auto* blood = componentOf<playerInBeartrap>(bloodScreenHolder)) blood->playerStuck();
}

}  // namespace brekka
