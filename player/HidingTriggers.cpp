/*
 * Turns the player's way in and out of trigger volumes into state held elsewhere: flags on
 * EnemyAIBrekka, and whether buttons and her eye are shown. Each handler first drops whatever
 * isPlayer() rejects. The flags are plain booleans shared by crawlHoleTrigger, hideTrigger and
 * gardeTrigger, not counts, so the latest entry or exit decides their value. These three also post
 * to the journal, even when no brain is found.
 */
#include "player/HidingTriggers.h"

#include "enemy/EnemyAIBrekka.h"
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Tags.h"

namespace brekka {
namespace {

using engine::componentOf;
using engine::show;

bool isPlayer(const engine::SceneObject& other) { return other.compareTag(kPlayerTag); }

// The journal names a volume by its object, with its parent for one inside a piece
// ("Door8/HideVolume").
void post(const engine::Component& volume, std::string_view what) {
  const engine::SceneObject& object = volume.object();
  const engine::Transform* parent = object.transform().parent();
  // Just the direct parent is named, not the whole path; entering the example volume posts "player
  // hides in Door8/HideVolume".
  std::string place = parent ? parent->object().name() + "/" + object.name() : object.name();
  volume.engine().journal().post("player " + std::string(what) + " " + place);
}

}  // namespace

void bedTrigger::registerType(engine::ComponentRegistry& registry) {
  registry.add<bedTrigger>().field("button", &bedTrigger::button);
}

void bedTrigger::onTriggerEnter(engine::SceneObject& other) {
  if (isPlayer(other)) show(button.get(), true);
}

void bedTrigger::onTriggerExit(engine::SceneObject& other) {
  // HidingButton::enter() switches the player's object off while it stands in this volume. Without
  // the activeInHierarchy() test, an exit reported for the switched-off player would take away the
  // button needed to come out.
  if (isPlayer(other) && other.activeInHierarchy()) show(button.get(), false);
}

// For the duct, `&T::brekka` is a pointer to a member of crawlHoleTrigger, because the field is
// inherited. Naming the field's type outright leaves nothing to deduce from that pointer, so it
// can convert to a member pointer of T.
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
    // A sighting already made is dropped along with raising the two flags. The exit lowers both
    // flags but leaves seePlayer alone.
    brain->playerInHole = brain->playerHiding = true;
    brain->seePlayer = false;
  }
  show(crouchButton.get(), false);
  // hidesEyes() is virtual, so the duct runs these same two handlers and differs by its override
  // alone. Entry and exit must ask it alike, or her eye would stay off.
  if (hidesEyes()) show(brekkaEyes.get(), false);
  post(*this, "hides in");
}

void crawlHoleTrigger::onTriggerExit(engine::SceneObject& other) {
  if (!isPlayer(other)) return;
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) brain->playerInHole = brain->playerHiding = false;
  show(crouchButton.get(), true);
  if (hidesEyes()) show(brekkaEyes.get(), true);
  post(*this, "leaves");
}

void hideTrigger::registerType(engine::ComponentRegistry& registry) {
  registry.add<hideTrigger>().field("brekka", &hideTrigger::brekka);
}

void hideTrigger::onTriggerEnter(engine::SceneObject& other) {
  if (!isPlayer(other)) return;
  // Raises the same two flags as a crawl hole, but does not touch seePlayer or the crouch button.
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) brain->playerHiding = brain->playerInHole = true;
  post(*this, "hides in");
}

void hideTrigger::onTriggerExit(engine::SceneObject& other) {
  if (!isPlayer(other)) return;
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) brain->playerHiding = brain->playerInHole = false;
  post(*this, "leaves");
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
  // playerInHole is left alone here, which sets the wardrobe apart from hideTrigger.
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) brain->playerHiding = true;
  post(*this, "hides in");
}

void gardeTrigger::onTriggerExit(engine::SceneObject& other) {
  if (!isPlayer(other)) return;
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) brain->playerHiding = false;
  post(*this, "leaves");
}

// crawlVentilTrumma needs its own call although it inherits its handlers: it is a separate type
// with its own kTypeName, and registering the base does not cover it.
void registerHidingTriggers(engine::ComponentRegistry& registry) {
  bedTrigger::registerType(registry);
  crawlHoleTrigger::registerType(registry);
  crawlVentilTrumma::registerType(registry);
  hideTrigger::registerType(registry);
  hideCrouchButton::registerType(registry);
  gardeTrigger::registerType(registry);
}

}  // namespace brekka
