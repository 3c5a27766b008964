#include "doors/prisonDoorOpenClose.h"

#include <string>

#include "enemy/EnemyAIBrekka.h"
#include "enemy/camLampBlink.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/Tags.h"

namespace brekka {
namespace {

constexpr std::string_view kOpenClip = "prisondoorOpen", kCloseClip = "prisondoorClose",
                           kLockedClip = "prisondoorLocked";
constexpr std::string_view kPin1Name = "Sprint1", kPin2Name = "Sprint2", kSparkle1Name = "Sparkle1",
                           kSparkle2Name = "Sparkle2", kLampName = "Kameralampa";

engine::Collider* colliderOf(const engine::SceneObject& object) {
  if (auto* mover = object.getComponent<engine::CharacterMover>()) return mover;
  return object.getComponent<engine::Collider>();
}

}  // namespace

void prisonDoorOpenClose::registerType(engine::ComponentRegistry& registry) {
  using T = prisonDoorOpenClose;
  registry.add<T>()
      .field("DoorOpen", &T::DoorOpen)
      .field("DoorMoving", &T::DoorMoving)
      .field("doorOpen", &T::doorOpen)
      .field("doorClose", &T::doorClose)
      .field("doorLockedLjud", &T::doorLockedLjud)
      .field("doorLocked", &T::doorLocked)
      .field("sprint1Bort", &T::sprint1Bort)
      .field("sprint2Bort", &T::sprint2Bort)
      .field("sprint1", &T::sprint1)
      .field("sprint2", &T::sprint2)
      .field("doorFree", &T::doorFree)
      .field("sparcle1", &T::sparcle1)
      .field("sparcle2", &T::sparcle2)
      .field("galler", &T::galler)
      .field("gallerColliders", &T::gallerColliders)
      .field("doorTrigger", &T::doorTrigger)
      .field("camSeeTrigger", &T::camSeeTrigger)
      .field("camSound", &T::camSound)
      .field("doorOpenAgain", &T::doorOpenAgain)
      .field("brekka", &T::brekka)
      .playsClip(std::string(kOpenClip))
      .looksUpObject(std::string(kPin1Name))
      .looksUpObject(std::string(kPin2Name))
      .looksUpObject(std::string(kSparkle1Name))
      .looksUpObject(std::string(kSparkle2Name))
      .looksUpObject(std::string(kLampName));
}

void prisonDoorOpenClose::update() {
  if (!(sprint1Bort && sprint2Bort)) watchClips();
  if (sprint1Bort && sprint2Bort && !doorFree) {
    doorFree = true;
    startSequence(doorLoose());
  }
}

void prisonDoorOpenClose::watchClips() {
  if (!DoorOpen && playing(kOpenClip)) {
    play(doorOpen);
    DoorOpen = DoorMoving = true;
    object().setTag("Untagged");
    startSequence(timerDooropen());
  } else if (DoorOpen && playing(kCloseClip)) {
    play(doorClose);
    DoorOpen = false;
    DoorMoving = true;
    object().setTag("Untagged");
    startSequence(timerDoorclosed());
  } else if (!playing(DoorOpen ? kOpenClip : kCloseClip)) {
    DoorMoving = false;
  }
  if (!DoorOpen && playing(kLockedClip) && !doorLocked) doorLocked = true;
}

bool prisonDoorOpenClose::playing(std::string_view clip) const {
  auto* clips = object().getComponent<engine::ClipPlayer>();
  return clips && clips->isPlaying(clip);
}

engine::Sequence prisonDoorOpenClose::timerDooropen() {
  co_await engine::waitSeconds(kMoveSeconds);
  DoorMoving = false;
  setPinTags("Untagged", "Untagged");
  showSparkles(false);
  post("opened");
}

engine::Sequence prisonDoorOpenClose::timerDoorclosed() {
  co_await engine::waitSeconds(kMoveSeconds);
  object().setTag(std::string(kLockedTag));
  engine::show(doorTrigger, true);
  setPinTags("sprint1", "sprint2");
  doorLocked = false;
  DoorMoving = false;
  post("locked");
  co_await engine::waitSeconds(kHintSeconds);
  if (!object().compareTag(kLockedTag)) co_return;
  showSparkles(true);
  post("pins sparkle");
}

// The door comes off its hinges: the bars hold by their own colliders, the camera stops
// watching, and two seconds later the door drops out of its frame.
engine::Sequence prisonDoorOpenClose::doorLoose() {
  if (galler)
    for (engine::Collider* collider : galler->getComponents<engine::Collider>()) collider->setEnabled(true);
  engine::show(gallerColliders, false);
  engine::show(camSeeTrigger, false);
  post("comes loose");
  co_await engine::waitSeconds(kLooseSeconds);
  engine::show(doorTrigger, false);
  if (EnemyAIBrekka* sight = brain()) sight->playerInPrison = false;
  // The held close clip would go on writing the door's pose over the fall.
  if (auto* clips = object().getComponent<engine::ClipPlayer>()) clips->stop();
  // Its box collider is convex already, so the body can fall as it is; freed upright it would
  // stand balanced on its edge, so its top is tipped out of the cell.
  if (auto* body = object().getComponent<engine::RigidBody>()) {
    body->setKinematic(false);
    body->addForceAtPosition(kTipSpeed * transform().forward(), transform().position() + kTipHeight * transform().up(),
                             engine::ForceMode::VelocityChange);
  }
  object().setTag("Untagged");
  if (scene().find(kLampName))
    if (auto* lamp = engine::componentOf<camLampBlink>(camSound)) lamp->soundOff = true;
  post("falls out");
  co_await engine::waitSeconds(kGoneSeconds);
  scene().destroy(object());
}

void prisonDoorOpenClose::swingVolumeEntered(engine::SceneObject& other) {
  brekkaOpens(other);
  passThrough(other);
}

// She opens a shut-in player's cell once a game, and only when she sees, chases or hears.
void prisonDoorOpenClose::brekkaOpens(engine::SceneObject& other) {
  if (!other.compareTag(kBrekkaTag) || doorFree || doorOpenAgain || !atTheDoor(other)) return;
  EnemyAIBrekka* her = brain();
  if (!her || !(her->seePlayer || her->brekkaIsFollow || her->brekkaHearObject)) return;
  doorOpenAgain = true;
  if (auto* clips = object().getComponent<engine::ClipPlayer>()) clips->play(kOpenClip);
  engine::show(doorTrigger, false);
  her->playerInPrison = false;
  engine::show(camSeeTrigger, false);
  engine().journal().post("brekka opens the prison door");
}

// Her reach (a wide volume on her) meets the door's volume from well off; only she herself
// standing right at the door counts.
bool prisonDoorOpenClose::atTheDoor(const engine::SceneObject& her) const {
  const glm::vec3 middle = transform().position() + kLeafMiddle * transform().right();
  const glm::vec3 apart = her.transform().position() - middle;
  return glm::length(glm::vec2(apart.x, apart.z)) <= kReach;
}

void prisonDoorOpenClose::passThrough(engine::SceneObject& other) {
  engine::Collider* door = ownCollider();
  engine::Collider* entering = colliderOf(other);
  // Another volume meeting the door's (the one before the cell) collides with nothing anyway.
  if (!door || !entering || entering->isTrigger) return;
  if (!DoorMoving) engine::PhysicsWorld::of(*this).ignoreCollision(*door, *entering, false);
  else if (other.compareTag(kPlayerTag)) engine::PhysicsWorld::of(*this).ignoreCollision(*door, *entering, true);
}

// A pin knocked out is gone under its name; the one still in its hinge keeps its part.
void prisonDoorOpenClose::setPinTags(std::string_view tag1, std::string_view tag2) {
  if (sprint1 && scene().find(kPin1Name)) sprint1->setTag(std::string(tag1));
  if (sprint2 && scene().find(kPin2Name)) sprint2->setTag(std::string(tag2));
}

void prisonDoorOpenClose::showSparkles(bool on) {
  if (scene().find(on ? kPin1Name : kSparkle1Name)) engine::show(sparcle1, on);
  if (scene().find(on ? kPin2Name : kSparkle2Name)) engine::show(sparcle2, on);
}

void prisonDoorOpenClose::play(const engine::SoundClip* clip) {
  auto* source = object().getComponent<engine::AudioSource>();
  if (clip && source) source->playOneShot(*clip);
}

void prisonDoorOpenClose::post(std::string_view what) {
  engine().journal().post("prison door " + std::string(what));
}

EnemyAIBrekka* prisonDoorOpenClose::brain() const { return engine::componentOf<EnemyAIBrekka>(brekka); }

engine::Collider* prisonDoorOpenClose::ownCollider() const {
  for (engine::Collider* collider : object().getComponents<engine::Collider>())
    if (!collider->isTrigger) return collider;
  return nullptr;
}

}  // namespace brekka
