/*
 * Moves a held painting piece from the player's hand into the frame. onTriggerStay finds the first
 * held piece through the table from pieces, and place then updates the game state (pickUp,
 * startNewDay) and the models through that row's member pointers. The held flag on pickUp alone
 * decides whether there is something to place.
 */
#include "items/tavelbitTrigger.h"

#include <string>

#include "audio/soundEffects.h"
#include "day_cycle/startNewDay.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"
#include "items/pickUp.h"

namespace brekka {

using engine::show;
using T = tavelbitTrigger;

void tavelbitTrigger::registerType(engine::ComponentRegistry& registry) {
  registry.add<T>()
      .field("checkTavelbitar", &T::checkTavelbitar)
      .field("checkTavla", &T::checkTavla)
      .field("tb1Ram", &T::tb1Ram)
      .field("tb2Ram", &T::tb2Ram)
      .field("tb3Ram", &T::tb3Ram)
      .field("tb4Ram", &T::tb4Ram)
      .field("tb1Hand", &T::tb1Hand)
      .field("tb2Hand", &T::tb2Hand)
      .field("tb3Hand", &T::tb3Hand)
      .field("tb4Hand", &T::tb4Hand)
      .field("dropObjectButton", &T::dropObjectButton)
      .field("mittenRing", &T::mittenRing)
      .field("soundHolder", &T::soundHolder);
}

// Row order is piece order: row 0 is piece 1. A fifth piece would need a row here, a larger array
// and a higher bound in onTriggerStay's loop.
const std::array<T::Piece, 4>& tavelbitTrigger::pieces() {
  static const std::array<Piece, 4> kPieces{{
      {&pickUp::havetb1, &startNewDay::tavelbit1, &T::tb1Ram, &T::tb1Hand},
      {&pickUp::havetb2, &startNewDay::tavelbit2, &T::tb2Ram, &T::tb2Hand},
      {&pickUp::havetb3, &startNewDay::tavelbit3, &T::tb3Ram, &T::tb3Hand},
      {&pickUp::havetb4, &startNewDay::tavelbit4, &T::tb4Ram, &T::tb4Hand},
  }};
  return kPieces;
}

void tavelbitTrigger::onTriggerStay(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  auto* items = engine::componentOf<pickUp>(checkTavelbitar);
  if (!items) return;
  for (int number = 1; number <= 4; ++number) {
    const Piece& piece = pieces()[number - 1];
    if (items->*piece.held) {
      place(number, piece, *items);
      // With pieces 2 and 4 both held, this step places 2 and the next places 4.
      return;
    }
  }
}

void tavelbitTrigger::place(int number, const Piece& piece, pickUp& items) {
  // Must be cleared, or the next physics step would place the same piece again, sound and journal
  // entry included.
  items.*piece.held = false;
  if (auto* day = engine::componentOf<startNewDay>(checkTavla)) day->*piece.placed = true;
  show(this->*piece.inFrame, true);
  show(this->*piece.hand, false);
  show(dropObjectButton, false);
  show(mittenRing, false);
  if (auto* sounds = engine::componentOf<soundEffects>(soundHolder)) sounds->tavelbitPlace();
  engine().journal().post("painting piece " + std::to_string(number) + " placed");
}

}  // namespace brekka
