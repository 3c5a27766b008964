/*
 * Runs one bear trap from its start to its removal. start begins the countdown and arms the trap
 * for the player; the player, an item or a shot can spring it, and beartrapOn lets only the first
 * of them count. All three ways share snap and callBrekka but differ in what follows: a caught
 * player stops the countdown through playerStuck, while an item or a shot gives the timer a new
 * value. update refreshes the object lookups, runs the countdown and handles a waiting shot, in
 * that order.
 */
#include "player/BearTrap.h"

#include <algorithm>
#include <array>
#include <string>

#include "enemy/EnemyAIBrekka.h"
#include "enemy/EnemyEye.h"
#include "enemy/NoiseMarker.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"
#include "game/ObjectNames.h"
#include "game/Tags.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/playerCrawl.h"
#include "player/playerInBeartrap.h"

namespace brekka {
namespace {

using engine::componentOf;

constexpr std::string_view kSnapClip = "Beartrap";
constexpr std::string_view kGameControllerName = "GameController";

// The items a trap snaps on; anything else passes through it.
constexpr std::array<std::string_view, 18> kSpringingItems{
    "vas",   "vas2",  "hammer",      "hanglockkey", "exitkey", "avbitare", "safekey", "weaponkey",    "armborst",
    "arrow", "screwdriver", "plankawalk", "battery", "kugg1",   "kugg2",    "melon",   "playhousekey", "shotgun"};

// The objects the trap looks up by name every frame, with the field each one goes into.
struct Lookup {
  std::string_view name;
  engine::Ref<engine::SceneObject> BearTrap::*field;
};
// Both lookUp and registerType walk this table. The size must match the rows: a spare row would
// hold an empty name and a null member pointer, which lookUp could then write through.
constexpr std::array<Lookup, 8> kLookups{{{"JoystickParent", &BearTrap::joystick},
                                          {"Main Camera", &BearTrap::footstepScriptHolder},
                                          {"Player", &BearTrap::player},
                                          {"CameraShakeAnim", &BearTrap::playerHead},
                                          {"BrekkaEyes", &BearTrap::BrekkaEye},
                                          {"CrouchButtonParent", &BearTrap::crawlButtonParent},
                                          {"PlayerHukarSigButton", &BearTrap::crawlButton},
                                          {"AllBedButtons", &BearTrap::allBedButtons}}};

bool springsTrap(const engine::SceneObject& object) {
  return std::any_of(kSpringingItems.begin(), kSpringingItems.end(),
                     [&object](std::string_view tag) { return object.compareTag(tag); });
}

}  // namespace

void BearTrap::registerType(engine::ComponentRegistry& registry) {
  using T = BearTrap;
  auto type = registry.add<T>();
  type.field("BearButton", &T::BearButton)
      .field("beartrapOn", &T::beartrapOn)
      .field("beartrapShot", &T::beartrapShot)
      .field("Brekka", &T::Brekka)
      .field("spawnObject", &T::spawnObject)
      .field("joystick", &T::joystick).optional()
      .field("footstepScriptHolder", &T::footstepScriptHolder).optional()
      .field("player", &T::player).optional()
      .field("playerHead", &T::playerHead).optional()
      .field("BrekkaEye", &T::BrekkaEye).optional()
      .field("crawlButtonParent", &T::crawlButtonParent).optional()
      .field("crawlButton", &T::crawlButton).optional()
      .field("allBedButtons", &T::allBedButtons).optional()
      .field("ObjectLjud", &T::ObjectLjud)
      .field("BeartrapOnFloor", &T::BeartrapOnFloor)
      .field("timer", &T::timer)
      .field("timerStart", &T::timerStart)
      .field("playerStuck", &T::playerStuck)
      .field("gameController", &T::gameController).optional()
      .looksUpObject(std::string(kBrekkaName))
      .looksUpObject(std::string(kGameControllerName))
      .looksUpObject(std::string(kNoiseMarkerName))
      .playsClip(std::string(kSnapClip));
  for (const Lookup& lookup : kLookups) type.looksUpObject(std::string(lookup.name));
}

void BearTrap::start() {
  if (engine::SceneObject* found = scene().find(kBrekkaName)) Brekka = found;
  if (engine::SceneObject* found = scene().find(kGameControllerName)) gameController = found;
  // onTriggerEnter tests this flag too, so before start the player cannot be caught, although an
  // item can already snap the trap.
  timerStart = true;
}

// A lookup that finds nothing (the player switched off while hiding) keeps the last object found.
void BearTrap::lookUp() {
  for (const Lookup& lookup : kLookups) {
    if (engine::SceneObject* found = scene().find(lookup.name)) this->*lookup.field = found;
  }
}

void BearTrap::update() {
  lookUp();
  // The countdown waits while the player is held; otherwise the trap could vanish around a caught
  // player.
  if (timerStart && !playerStuck) {
    timer -= time().deltaTime();
    // A timer of 0.01 s and a frame of 0.02 s give -0.01, and the trap goes; a timer of exactly 0
    // waits one more frame.
    if (timer < 0.0f) {
      engine().journal().post("bear trap " + object().name() + " gone");
      scene().destroy(object());
      return;
    }
  }
  if (beartrapShot) {
    // Cleared whether or not the trap can still spring, so a shot at a sprung trap is dropped and
    // not kept.
    beartrapShot = false;
    beartrapDestroyed();
  }
}

void BearTrap::onTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag(kPlayerTag) && timerStart && !beartrapOn) catchPlayer();
  else if (springsTrap(other) && !beartrapOn) snapOnItem(other);
  // A separate test, not part of the chain above: the landing sound plays whether or not the trap
  // has sprung.
  if (other.compareTag(kFloorTag)) {
    if (auto* source = object().getComponent<engine::AudioSource>(); source && BeartrapOnFloor) {
      source->playOneShot(*BeartrapOnFloor);
    }
  }
}

void BearTrap::catchPlayer() {
  beartrapOn = true;
  playerStuck = true;
  snap();
  holdPlayer();
  auto* brain = componentOf<EnemyAIBrekka>(Brekka);
  // A Brekka struck by an arrow keeps her sight range as it is; the noise call below is still
  // made.
  if (brain && !brain->hitByArrow) {
    if (auto* eye = componentOf<EnemyEye>(BrekkaEye)) eye->seeRange = kHeldSightRange;
  }
  callBrekka();
  engine::show(crawlButtonParent, false);
  engine::show(allBedButtons, false);
  if (auto* blood = componentOf<playerInBeartrap>(gameController)) blood->playerStuck();
  // shootGun looks for kBearTrapTag, so with this tag the trap no longer takes shots.
  object().setTag(std::string(kSprungBearTrapTag));
  engine::show(BearButton, true);
  engine().journal().post("player caught in a bear trap");
}

// The player stands held: no steps, a lower capsule, no crouch and no movement stick.
void BearTrap::holdPlayer() {
  if (auto* steps = componentOf<Footsteps>(footstepScriptHolder)) steps->stopwalk();
  if (auto* mover = componentOf<engine::CharacterMover>(player)) mover->setHeight(kHeldHeight);
  // The whole local position is replaced: x and z become 0 as well, so a sideways offset of the
  // head is lost.
  if (playerHead) playerHead->transform().setLocalPosition({0.0f, kHeldHead, 0.0f});
  if (auto* crouch = componentOf<playerCrawl>(crawlButton)) crouch->PlayerHukarSig = false;
  if (auto* controller = componentOf<FPSControllerNEW>(player)) {
    controller->forwardSpeed = 0.0f;
    controller->backwardSpeed = 0.0f;
    controller->sidestepSpeed = 0.0f;
    controller->playerCrouch = false;
  }
  engine::show(joystick, false);
}

void BearTrap::snapOnItem(const engine::SceneObject& item) {
  beartrapOn = true;
  // Replaces whatever time was left, be it more or less than kItemLifetime; update goes on
  // counting from here.
  timer = kItemLifetime;
  snap();
  callBrekka();
  engine().journal().post("bear trap " + object().name() + " snaps on " + item.tag());
}

void BearTrap::beartrapDestroyed() {
  // Keeps a shot from restarting the timer of a sprung trap or sounding its snap twice.
  if (beartrapOn) return;
  beartrapOn = true;
  timer = kShotLifetime;
  snap();
  callBrekka();
  engine().journal().post("bear trap " + object().name() + " shot");
}

// The jaws shut with their sound, and the trap lies still where it is.
void BearTrap::snap() {
  // Once kinematic, the body ignores forces, a later push from the shotgun included.
  if (auto* body = object().getComponent<engine::RigidBody>()) body->setKinematic(true);
  if (auto* clips = object().getComponent<engine::ClipPlayer>()) clips->play(kSnapClip);
  if (auto* source = object().getComponent<engine::AudioSource>(); source && ObjectLjud) source->playOneShot(*ObjectLjud);
}

// The noise of the snap: her search flags and a marker at the trap, by the replacing rule.
void BearTrap::callBrekka() {
  // When brainToCall gives no brain the flags are skipped, but the marker is still placed.
  if (EnemyAIBrekka* brain = brainToCall(*this, Brekka)) setNoiseFlags(*brain, false);
  placeMarkerReplacing(*this, spawnObject);
}

}  // namespace brekka
