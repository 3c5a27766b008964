#include "items/vevaBrunnsVev.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/input/Input.h"
#include "game/ScreenButtons.h"
#include "items/playerVevar.h"
#include "items/vevarBrunnLjud.h"

namespace brekka {

void vevaBrunnsVev::registerType(engine::ComponentRegistry& registry) {
  registry.add<vevaBrunnsVev>()
      .field("brunnsVevScriptHolder", &vevaBrunnsVev::brunnsVevScriptHolder)
      .field("brunnsLjud", &vevaBrunnsVev::brunnsLjud);
}

void vevaBrunnsVev::awake() { button_ = imageToPress(*this, "items"); }

void vevaBrunnsVev::update() {
  const engine::Input* input = engine().system<engine::Input>();
  auto* crank = engine::componentOf<playerVevar>(brunnsVevScriptHolder);
  if (!crank) return;
  const int resting = touchesOn(input, button_.get(), engine::TouchPhase::Began) +
                      touchesOn(input, button_.get(), engine::TouchPhase::Moved) +
                      touchesOn(input, button_.get(), engine::TouchPhase::Stationary);
  if (resting > 0) {
    crank->playerHoldButton = true;
    holding_ = true;
    return;
  }
  // Lifted, cancelled or slid off the button: the crank is let go either way, so it never
  // turns on with no finger on it.
  if (!holding_ && touchesEndingOn(input, button_.get()) == 0) return;
  holding_ = false;
  crank->playerHoldButton = false;
  if (auto* sound = engine::componentOf<vevarBrunnLjud>(brunnsLjud)) sound->vevarInte();
}

}  // namespace brekka
