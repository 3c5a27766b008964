#include "items/arrowHit.h"

#include <string>

#include <glm/glm.hpp>

#include "enemy/EnemyAIBrekka.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/ObjectNames.h"
#include "game/Tags.h"

namespace brekka {
namespace {

// Below this speed the arrow falls rather than flies: its nose is left as it is.
constexpr float kTurningSpeed = 1.0f;

}  // namespace

void arrowHit::registerType(engine::ComponentRegistry& registry) {
  registry.add<arrowHit>()
      .field("timer", &arrowHit::timer)
      .field("noMoreHit", &arrowHit::noMoreHit)
      .field("depth", &arrowHit::depth)
      .field("Brekka", &arrowHit::Brekka).optional()
      .field("arrow", &arrowHit::arrow)
      .check([](const arrowHit& a, engine::FieldChecks& checks) {
        if (!(a.depth >= 0.0f)) checks.fail("depth", "0 or more metres");
      })
      .looksUpObject(std::string(kBrekkaName));
}

void arrowHit::start() {
  body_ = object().getComponent<engine::RigidBody>();
  if (!body_) engine::logLine("items", engine::describe(*this) + " has no rigid body to fly with");
  Brekka = scene().find(kBrekkaName);
  passThroughVolumesOf(Brekka);
  startSequence(hitWindow());
}

void arrowHit::update() { Brekka = scene().find(kBrekkaName); }

void arrowHit::fixedUpdate() {
  if (stuck_ || !body_ || body_->isKinematic) return;
  const glm::vec3 velocity = body_->velocity();
  const float speed = glm::length(velocity);
  if (speed < kStrikeSpeedShare * lastSpeed_) {
    stick();
    return;
  }
  lastSpeed_ = speed;
  if (speed > kTurningSpeed) transform().setRotation(engine::lookRotation(velocity));
}

void arrowHit::onTriggerEnter(engine::SceneObject& other) {
  if (timer || stuck_ || noMoreHit || !other.compareTag(kBrekkaTag)) return;
  startSequence(sinkIntoBrekka(other));
}

engine::Sequence arrowHit::hitWindow() {
  co_await engine::waitSeconds(kHitWindow);
  timer = true;
}

// The arrow keeps the direction it flew in: turned to any fixed axis it would stick out of her
// sideways, or lie inside her.
engine::Sequence arrowHit::sinkIntoBrekka(engine::SceneObject& her) {
  noMoreHit = true;
  knockDown();
  sinkIn();
  for (engine::Collider* collider : object().getComponents<engine::Collider>()) scene().destroy(*collider);
  transform().setParent(&her.transform());
  setEnabled(false);
  co_await replaceByPickableArrow();
}

// 2 s after it struck, an arrow that can be picked up takes the flying one's place and falls.
engine::Sequence arrowHit::replaceByPickableArrow() {
  co_await engine::waitSeconds(kReplaceAfter);
  if (arrow) scene().instantiate(*arrow, transform().position(), transform().rotation());
  else engine::logLine("items", engine::describe(*this) + ": the scene sets no arrow to take its place; it is gone");
  scene().destroy(object());
}

// Only her body stops the arrow: her trigger volumes on her own object would take a pass near her
// for a hit.
void arrowHit::passThroughVolumesOf(engine::SceneObject* her) {
  if (!her) return;
  auto& world = engine::PhysicsWorld::of(*this);
  for (engine::Collider* volume : her->getComponents<engine::Collider>()) {
    if (!volume->isTrigger) continue;
    for (engine::Collider* own : object().getComponents<engine::Collider>()) world.ignoreCollision(*own, *volume);
  }
}

void arrowHit::knockDown() const {
  auto* brain = engine::componentOf<EnemyAIBrekka>(Brekka);
  if (!brain) {
    engine::logLine("items", engine::describe(*this) + ": no EnemyAIBrekka on \"" + std::string(kBrekkaName) +
                                 "\" to knock down");
    return;
  }
  brain->hitByArrow = true;
  brain->spiderIsDead = false;
  brain->playerHaveTeddy = false;
}

void arrowHit::sinkIn() {
  if (body_) body_->setKinematic(true);
  transform().translate(transform().forward() * depth);
}

// A missed arrow sticks where it struck; then, as on her, the arrow that can be taken again takes
// its place and drops to the floor: the crossbow's few arrows are not lost in the walls.
void arrowHit::stick() {
  stuck_ = true;
  sinkIn();
  startSequence(replaceByPickableArrow());
}

}  // namespace brekka
