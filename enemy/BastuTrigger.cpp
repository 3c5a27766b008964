#include "enemy/BastuTrigger.h"

#include "enemy/EnemyAIBrekka.h"
#include "engine/core/SceneObject.h"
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
  if (other.compareTag(kBrekkaTag)) brain->brekkaInBastu = true;
}

void BastuTrigger::onTriggerExit(engine::SceneObject& other) {
  EnemyAIBrekka* brain = brainOn(brekka);
  if (!brain) return;
  if (other.compareTag(kPlayerTag)) brain->playerHiding = false;
  if (!other.compareTag(kBrekkaTag)) return;
  // With the bar down she is still shut in, whatever the volume says.
  if (!brain->bastuBomNere) brain->brekkaInBastu = false;
  brain->bastuTimer = kHeatSeconds;
  brain->bastuDoorTimer = kDoorSeconds;
}

}  // namespace brekka
