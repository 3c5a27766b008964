/*
 * Turns the two movement axes into one choice per frame, walk() or stopwalk() on the Footsteps the
 * holder carries; without an input system or a Footsteps it calls neither.
 */
#include "player/InputController.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "player/Footsteps.h"

namespace brekka {
namespace {

// Any input at all counts: the smallest positive float is the threshold.
bool moves(float axis) { return std::abs(axis) > std::numeric_limits<float>::denorm_min(); }

}  // namespace

void InputController::registerType(engine::ComponentRegistry& registry) {
  registry.add<InputController>().field("footstepScriptHolder", &InputController::footstepScriptHolder);
}


void InputController::update() {
  auto* input = engine().system<engine::Input>();
  Footsteps* steps = footstepScriptHolder ? footstepScriptHolder->getComponent<Footsteps>() : nullptr;
  if (!input || !steps) return;
  if (moves(input->axis(engine::Input::kVertical)) || moves(input->axis(engine::Input::kHorizontal))) {
    steps->walk();
  } else {
    // Runs on every frame without input, not just the first, so the footsteps' sound source is
    // stopped again each time.
    steps->stopwalk();
  }
}

}  // namespace brekka
