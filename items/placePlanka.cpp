/*
 * Turns the player's presence in the trigger into the plank highlight, the place button and a
 * hint. Enter and stay both run offerPlank, so a plank gained while standing inside is offered on
 * the next physics step, without leaving first. The plank state lives in the pickUp reached
 * through gameController, and plankaHighlighted is written back there to match the highlight.
 */
#include "items/placePlanka.h"

#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"
#include "items/InventoryController.h"
#include "items/pickUp.h"

namespace brekka {
namespace {

constexpr std::string_view kLoosePlankTag = "plankawalk";

}  // namespace

using engine::show;

void placePlanka::registerType(engine::ComponentRegistry& registry) {
  registry.add<placePlanka>()
      .field("gameController", &placePlanka::gameController)
      .field("highlightPlanka", &placePlanka::highlightPlanka)
      .field("holeOpen", &placePlanka::holeOpen)
      .field("startText", &placePlanka::startText)
      .field("PlaceButton", &placePlanka::PlaceButton)
      .looksUpTag(std::string(kLoosePlankTag));
}

void placePlanka::onTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag(kPlayerTag)) offerPlank(true);
}

void placePlanka::onTriggerStay(engine::SceneObject& other) {
  if (other.compareTag(kPlayerTag)) offerPlank(false);
}

void placePlanka::onTriggerExit(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  hideHighlight();
  show(PlaceButton, false);
}

void placePlanka::offerPlank(bool entering) {
  auto* inventory = engine::componentOf<InventoryController>(gameController);
  pickUp* items = inventory ? inventory->items() : nullptr;
  if (!items) return;
  if (items->haveplanka) {
    show(highlightPlanka, true);
    items->plankaHighlighted = true;
    show(PlaceButton, true);
    return;
  }
  hideHighlight();
  // Only an entry can start the hint, so a hole that opens around a player already inside waits
  // for the next entry. The scene search comes last and runs only when the flags allow a hint.
  if (!entering || !holeOpen || startText || !loosePlankAround()) return;
  startText = true;
  inventory->PlanktextTimer();
}

void placePlanka::hideHighlight() {
  show(highlightPlanka, false);
  auto* inventory = engine::componentOf<InventoryController>(gameController);
  // Without an inventory or its items, only the highlight object is hidden.
  if (pickUp* items = inventory ? inventory->items() : nullptr) items->plankaHighlighted = false;
}

bool placePlanka::loosePlankAround() const { return scene().findWithTag(kLoosePlankTag) != nullptr; }

}  // namespace brekka
