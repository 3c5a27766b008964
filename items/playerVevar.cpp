/*
 * Casts a view ray each frame to decide whether to crank, wait with the button showing, let go, or
 * leave things alone. Cranking and stopping both go through setCranking, which keeps the sound's
 * flag current and tells the journal only of changes. playerHoldButton is raised from outside;
 * this code only clears it.
 */
#include "items/playerVevar.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/Tags.h"
#include "game/ViewRay.h"
#include "items/vevarBrunnLjud.h"

namespace brekka {
namespace {

constexpr std::string_view kFittedHandleTag = "brunnsvev";

}  // namespace

using P = playerVevar;

void playerVevar::registerType(engine::ComponentRegistry& registry) {
  registry.add<P>()
      .field("layerMask", &P::layerMask)
      .field("playerHoldButton", &P::playerHoldButton)
      .field("brunnsVevButton", &P::brunnsVevButton)
      .field("doorRay", &P::doorRay)
      .field("playerTaken", &P::playerTaken)
      .field("rope", &P::rope)
      .field("winch", &P::winch)
      .field("noMoreVev", &P::noMoreVev)
      .field("vevInPlace", &P::vevInPlace)
      .field("brunnsLjud", &P::brunnsLjud);
}

// The default 256 is bit 8, so after the flip the mask holds every bit but that one. A second call
// would flip it back.
void playerVevar::start() { layerMask = ~layerMask; }

// Once the bucket is up the button is left as it is: the rope's end has its own say.
void playerVevar::update() {
  if (!vevInPlace || noMoreVev) return;
  // A caught player counts as seeing nothing, which leads to letGo below.
  engine::SceneObject* hit = playerTaken ? nullptr : inView();
  if (hit && hit->compareTag(kFittedHandleTag)) {
    engine::show(brunnsVevButton, true);
    if (playerHoldButton) crank(*hit);
    else setCranking(false);
  } else if (!hit || nothingToUse(hit->tag())) {
    letGo();
  }
}

engine::SceneObject* playerVevar::inView() const { return seenAlong(*this, doorRay, kRayLength, layerMask); }

void playerVevar::crank(engine::SceneObject& handle) {
  // The turn is per frame but the rope's travel is per second: at 60 frames a second, 150 degrees
  // and 0.5 m each second.
  const glm::vec3 turn{0.0f, 0.0f, kTurnPerFrame};
  handle.transform().rotate(turn);
  if (winch) winch->transform().rotate(turn);
  const float wound = kRopeSpeed * time().deltaTime();
  if (rope) rope->transform().translate(-wound * rope->transform().forward());
  ropeWound_ += wound;
  setCranking(true);
}

void playerVevar::letGo() {
  engine::show(brunnsVevButton, false);
  playerHoldButton = false;
  setCranking(false);
}

// The crank sound follows the cranking; the journal hears where it begins and ends.
void playerVevar::setCranking(bool cranking) {
  if (auto* sound = engine::componentOf<vevarBrunnLjud>(brunnsLjud)) sound->PlayerVevar = cranking;
  // Callers repeat the same state frame after frame; stopping here gives one journal line per
  // start and one per stop.
  if (cranking == cranking_) return;
  cranking_ = cranking;
  if (cranking) {
    engine().journal().post("winch turns");
    return;
  }
  char line[64];
  // ropeWound_ is never reset here, so the figure is a running total: cranking 2 s, then 1 s,
  // reports 1.00 m, then 1.50 m.
  std::snprintf(line, sizeof line, "winch stops, rope wound %.2f m", ropeWound_);
  engine().journal().post(line);
}

}  // namespace brekka
