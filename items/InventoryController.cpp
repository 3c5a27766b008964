/*
 * Gives other components a few inventory operations by forwarding them to the pickUp found through
 * items(), and runs a hint timer of its own. CheckInventory and PlanktextTimer set the timer
 * going; update counts it and, when it runs out, clears hints and name texts together.
 */
#include "items/InventoryController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "items/HintTimer.h"
#include "items/pickUp.h"

namespace brekka {

using engine::show;

void InventoryController::registerType(engine::ComponentRegistry& registry) {
  registry.add<InventoryController>()
      .field("handHolder", &InventoryController::handHolder)
      .field("MaybeUsePlanksText", &InventoryController::MaybeUsePlanksText)
      .field("textTimerOnOff", &InventoryController::textTimerOnOff)
      .field("textTimer", &InventoryController::textTimer);
}

void InventoryController::CheckInventory() {
  pickUp* inventory = items();
  // Without a pickUp nothing is put down and the timer is not started either.
  if (!inventory) return;
  show(inventory->dropObjectButton, false);
  inventory->putDownHeld();
  textTimerOnOff = true;
}

void InventoryController::placePlankaHole() {
  if (pickUp* inventory = items()) inventory->placePlank();
}

void InventoryController::NoText() { hideHints(); }

void InventoryController::NoObjectText() {
  if (pickUp* inventory = items()) inventory->hideNameTexts();
}

void InventoryController::PlanktextTimer() {
  show(MaybeUsePlanksText, true);
  // Restarting from 0 gives a hint asked for again at 2 s another full 3 s.
  textTimer = 0.0f;
  textTimerOnOff = true;
  if (MaybeUsePlanksText) engine().journal().post("hint " + MaybeUsePlanksText->name());
}

void InventoryController::update() {
  if (!hintTimeUp(textTimerOnOff, textTimer, time().deltaTime())) return;
  const bool hintShown = hideHints();
  NoObjectText();
  if (hintShown) engine().journal().post("hint gone");
}

// Looked up afresh at each call, so a missing pickUp logs a line each time, twice when the timer
// runs out.
pickUp* InventoryController::items() const {
  auto* inventory = engine::componentOf<pickUp>(handHolder);
  if (!inventory) engine::logLine("items", engine::describe(*this) + ": handHolder carries no pickUp; the inventory is out of reach");
  return inventory;
}

// True when a hint was showing, so the journal says it went.
bool InventoryController::hideHints() {
  // Read before the text is hidden, since afterwards it could no longer tell whether the hint had
  // been showing.
  const bool plankHint = MaybeUsePlanksText && MaybeUsePlanksText->activeSelf();
  show(MaybeUsePlanksText, false);
  pickUp* inventory = items();
  const bool itemHint = inventory && inventory->hideHints();
  return plankHint || itemHint;
}

}  // namespace brekka
