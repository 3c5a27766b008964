/*
 * Turns trigger contacts into the sauna and hiding flags of the brain on the referenced object.
 * The player's flag follows enter and exit alone, but Brekka's contacts are checked against the
 * boxes by position, on enter and on every stay. The last result is kept, so that stepping out
 * while still touching the volume is noticed and restarts both timers.
 */
#include "enemy/BastuTrigger.h"

#include <cmath>

#include "enemy/EnemyAIBrekka.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/Tags.h"

namespace brekka {
namespace {

EnemyAIBrekka* brainOn(engine::SceneObject* brekka) {
  return brekka ? brekka->getComponent<EnemyAIBrekka>() : nullptr;
}

}  // namespace

void BastuTrigger::registerType(engine::ComponentRegistry& registry) {
  registry.add<BastuTrigger>().field("brekka", &BastuTrigger::brekka);
}

void BastuTrigger::onTriggerEnter(engine::SceneObject& other) {
  EnemyAIBrekka* brain = brainOn(brekka);
  if (!brain) return;
  if (other.compareTag(kPlayerTag)) brain->playerHiding = true;
  if (other.compareTag(kBrekkaTag)) follow(*brain, other);
}

void BastuTrigger::onTriggerStay(engine::SceneObject& other) {
  EnemyAIBrekka* brain = brainOn(brekka);
  if (brain && other.compareTag(kBrekkaTag)) follow(*brain, other);
}

void BastuTrigger::onTriggerExit(engine::SceneObject& other) {
  EnemyAIBrekka* brain = brainOn(brekka);
  if (!brain) return;
  if (other.compareTag(kPlayerTag)) brain->playerHiding = false;
  if (!other.compareTag(kBrekkaTag)) return;
  brekkaInside_ = false;
  leave(*brain);
}

bool BastuTrigger::holds(const engine::SceneObject& other) const {
  const glm::vec3 at = other.transform().position();
  // One box is enough, and its faces count as inside. The test runs in local space, so it follows
  // the object's rotation: with center.x 1 and size.x 4, local x from -1 to 3 passes.
  for (const engine::BoxCollider* box : object().getComponents<engine::BoxCollider>()) {
    const glm::vec3 local = object().transform().inverseTransformPoint(at) - box->center;
    const glm::vec3 half = box->size * 0.5f;
    if (std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z) return true;
  }
  return false;
}

// Calls leave only on the change from inside to outside; on every outside contact it would keep
// setting the timers back to full.
void BastuTrigger::follow(EnemyAIBrekka& brain, const engine::SceneObject& her) {
  const bool inside = holds(her);
  if (inside) brain.brekkaInBastu = true;
  else if (brekkaInside_) leave(brain);
  brekkaInside_ = inside;
}

void BastuTrigger::leave(EnemyAIBrekka& brain) {
  // With the bar down she is still shut in, whatever the volume says.
  if (!brain.bastuBomNere) brain.brekkaInBastu = false;
  brain.bastuTimer = kHeatSeconds;
  brain.bastuDoorTimer = kDoorSeconds;
}

}  // namespace brekka
