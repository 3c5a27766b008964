#include "player/HidingTriggers.h"

#include "enemy/EnemyAIBrekka.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {
namespace {

using engine::componentOf;
using engine::show;

bool isPlayer(const engine::SceneObject& other) { return other.compareTag(kPlayerTag); }

}  // namespace

void bedTrigger::registerType(engine::ComponentRegistry& registry) {
  registry.add<bedTrigger>().field("button", &bedTrigger::button);
}

void bedTrigger::onTriggerEnter(engine::SceneObject& other) {
  if (isPlayer(other)) show(button.get(), true);
}

void bedTrigger::onTriggerExit(engine::SceneObject& other) {
  if (isPlayer(other) && other.activeInHierarchy()) show(button.get(), false);
}

template <typename T>
void crawlHoleTrigger::registerFields(engine::TypeBuilder<T>& type) {
  type.template field<engine::Ref<engine::SceneObject>>("brekka", &T::brekka)
      .template field<engine::Ref<engine::SceneObject>>("brekkaEyes", &T::brekkaEyes)
      .template field<engine::Ref<engine::SceneObject>>("crouchButton", &T::crouchButton);
}

void crawlHoleTrigger::registerType(engine::ComponentRegistry& registry) {
  auto type = registry.add<crawlHoleTrigger>();
  registerFields(type);
}

void crawlVentilTrumma::registerType(engine::ComponentRegistry& registry) {
  auto type = registry.add<crawlVentilTrumma>();
  registerFields(type);
}

void crawlHoleTrigger::onTriggerEnter(engine::SceneObject& other) {
  if (!isPlayer(other)) return;
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) {
    brain->playerInHole = brain->playerHiding = true;
    brain->seePlayer = false;
  }
  show(crouchButton.get(), false);
  if (hidesEyes()) show(brekkaEyes.get(), false);
}

void crawlHoleTrigger::onTriggerExit(engine::SceneObject& other) {
  if (!isPlayer(other)) return;
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) brain->playerInHole = brain->playerHiding = false;
  show(crouchButton.get(), true);
  if (hidesEyes()) show(brekkaEyes.get(), true);
}

void hideTrigger::registerType(engine::ComponentRegistry& registry) {
  registry.add<hideTrigger>().field("brekka", &hideTrigger::brekka);
}

void hideTrigger::onTriggerEnter(engine::SceneObject& other) {
  if (!isPlayer(other)) return;
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) brain->playerHiding = brain->playerInHole = true;
}

void hideTrigger::onTriggerExit(engine::SceneObject& other) {
  if (!isPlayer(other)) return;
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) brain->playerHiding = brain->playerInHole = false;
}

void hideCrouchButton::registerType(engine::ComponentRegistry& registry) {
  registry.add<hideCrouchButton>().field("crouchButton", &hideCrouchButton::crouchButton);
}

void hideCrouchButton::onTriggerEnter(engine::SceneObject& other) {
  if (isPlayer(other)) show(crouchButton.get(), false);
}

void hideCrouchButton::onTriggerExit(engine::SceneObject& other) {
  if (isPlayer(other)) show(crouchButton.get(), true);
}

void gardeTrigger::registerType(engine::ComponentRegistry& registry) {
  registry.add<gardeTrigger>().field("brekka", &gardeTrigger::brekka);
}

void gardeTrigger::onTriggerEnter(engine::SceneObject& other) {
  if (!isPlayer(other)) return;
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) brain->playerHiding = true;
}

void gardeTrigger::onTriggerExit(engine::SceneObject& other) {
  if (!isPlayer(other)) return;
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) brain->playerHiding = false;
}

void registerHidingTriggers(engine::ComponentRegistry& registry) {
  bedTrigger::registerType(registry);
  crawlHoleTrigger::registerType(registry);
  crawlVentilTrumma::registerType(registry);
  hideTrigger::registerType(registry);
  hideCrouchButton::registerType(registry);
  gardeTrigger::registerType(registry);
}

}  // namespace brekka
