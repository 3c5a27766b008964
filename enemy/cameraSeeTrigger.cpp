/*
 * An entry into the volume branches on the tag: the player sets off a chain of effects, while
 * Brekka only clears a flag on her AI. The prison flags, lamp, door and planks are handled within
 * the entry call, and a sequence then wakes the noise sources over the following 45 seconds. The
 * latches camSee, camActivated and doorClosed keep the parts from repeating, and nothing here
 * resets them.
 */
#include "enemy/cameraSeeTrigger.h"

#include <array>
#include <string>

#include "doors/prisonDoorOpenClose.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/camLampBlink.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"
#include "items/pickUp.h"

namespace brekka {

using engine::show;

namespace {

constexpr std::string_view kDoorCloseClip = "prisondoorClose";
// Entry i belongs to the i-th plank reference in removePlanks, so both lists must keep the same
// order.
constexpr std::array<std::string_view, 3> kPlankNames{"PlankaVind", "PlankaVind2", "PlankaVind3"};

}  // namespace

void cameraSeeTrigger::registerType(engine::ComponentRegistry& registry) {
  auto type = registry.add<cameraSeeTrigger>();
  type.field("noiceObject1", &cameraSeeTrigger::noiceObject1)
      .field("noiceObject2", &cameraSeeTrigger::noiceObject2)
      .field("noiceObject3", &cameraSeeTrigger::noiceObject3)
      .field("noiceObject4", &cameraSeeTrigger::noiceObject4)
      .field("camSee", &cameraSeeTrigger::camSee)
      .field("camActivated", &cameraSeeTrigger::camActivated)
      .field("doorClosed", &cameraSeeTrigger::doorClosed)
      .field("Brekka", &cameraSeeTrigger::Brekka)
      .field("player", &cameraSeeTrigger::player)
      .field("doorTrigger", &cameraSeeTrigger::doorTrigger)
      .field("planka1", &cameraSeeTrigger::planka1)
      .field("planka2", &cameraSeeTrigger::planka2)
      .field("planka3", &cameraSeeTrigger::planka3)
      .field("cameraAlarm", &cameraSeeTrigger::cameraAlarm)
      .field("prisonDoor", &cameraSeeTrigger::prisonDoor)
      .looksUpTag(std::string(kPlayerTag))
      .looksUpTag(std::string(kBrekkaTag))
      .playsClip(std::string(kDoorCloseClip));
  for (std::string_view plank : kPlankNames) type.looksUpObject(std::string(plank));
}

void cameraSeeTrigger::onTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag(kPlayerTag) && !camSee) {
    catchPlayer();
  } else if (other.compareTag(kBrekkaTag)) {
    // Clears only the AI's flag: playerInPrison on pickUp and playerHiding on the AI keep the
    // values catchPlayer gave them.
    if (EnemyAIBrekka* sight = brain()) sight->playerInPrison = false;
  }
}

void cameraSeeTrigger::catchPlayer() {
  EnemyAIBrekka* sight = brain();
  if (sight) sight->playerInPrison = true;
  if (auto* items = player ? player->getComponent<pickUp>() : nullptr) items->playerInPrison = true;
  if (sight) sight->playerHiding = true;
  show(doorTrigger, true);
  startLamp();
  shutDoor();
  removePlanks();
  startSequence(wakeNoiseObjects());
}

// The latch is set before the lamp is looked up, so a camera without a lamp does not try again
// later.
void cameraSeeTrigger::startLamp() {
  if (camActivated) return;
  camActivated = true;
  if (camLampBlink* blinker = lamp()) blinker->startBlink = true;
}

// The clip and the lock do not depend on each other: a door without a clip player is still locked,
// and one without prisonDoorOpenClose still plays its closing clip.
void cameraSeeTrigger::shutDoor() {
  if (doorClosed) return;
  doorClosed = true;
  if (!prisonDoor) return;
  if (auto* clips = prisonDoor->getComponent<engine::ClipPlayer>()) clips->play(kDoorCloseClip);
  if (auto* door = prisonDoor->getComponent<prisonDoorOpenClose>()) door->doorLocked = true;
}

// Name lookups see active objects only: a plank goes only while its named object is in the scene.
void cameraSeeTrigger::removePlanks() {
  const std::array<engine::SceneObject*, 3> planks{planka1, planka2, planka3};
  for (std::size_t i = 0; i < planks.size(); ++i) {
    if (planks[i] && scene().find(kPlankNames[i])) planks[i]->setActive(false);
  }
}

// The three waits add up, so soundOff is set 3 x 15 = 45 seconds in, together with the fourth
// source. An unset noise source does not shorten the schedule, because the waits run regardless.
engine::Sequence cameraSeeTrigger::wakeNoiseObjects() {
  camSee = true;
  show(noiceObject1, true);
  co_await engine::waitSeconds(kNoiseInterval);
  show(noiceObject2, true);
  co_await engine::waitSeconds(kNoiseInterval);
  show(noiceObject3, true);
  co_await engine::waitSeconds(kNoiseInterval);
  show(noiceObject4, true);
  if (camLampBlink* blinker = lamp()) blinker->soundOff = true;
}

EnemyAIBrekka* cameraSeeTrigger::brain() const { return Brekka ? Brekka->getComponent<EnemyAIBrekka>() : nullptr; }

camLampBlink* cameraSeeTrigger::lamp() const {
  return cameraAlarm ? cameraAlarm->getComponent<camLampBlink>() : nullptr;
}

}  // namespace brekka
