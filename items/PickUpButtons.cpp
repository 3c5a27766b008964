/*
 * Turns touches on three on-screen buttons into request flags on pickUp. One template serves them
 * all: its Press argument selects a row of kRows, which says which touch phase counts and which
 * flag update sets. The flags are only raised here, not cleared.
 */
#include "items/PickUpButtons.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "game/ScreenButtons.h"
#include "items/pickUp.h"

namespace brekka {
namespace {

// The flag each button sets and which touches press it.
struct ButtonRow {
  bool pickUp::*request;
  int (*presses)(const engine::Input*, const engine::UiImage*);
};

// Indexed by the value of PickUpPress, so the order must match the enum: Place is 2 and takes the
// third row, placeObject on a beginning touch.
constexpr std::array<ButtonRow, 3> kRows{{
    {&pickUp::PickUp, &touchesEndingOn},
    {&pickUp::dropObject, &touchesEndingOn},
    {&pickUp::placeObject, &touchesBeginningOn},
}};

}  // namespace

template <PickUpPress Press>
void PickUpButton<Press>::registerType(engine::ComponentRegistry& registry) {
  registry.add<PickUpButton>().field("handHolder", &PickUpButton::handHolder);
}

template <PickUpPress Press>
void PickUpButton<Press>::awake() {
  button_ = imageToPress(*this, "items");
}

template <PickUpPress Press>
void PickUpButton<Press>::update() {
  constexpr const ButtonRow& row = kRows[static_cast<int>(Press)];
  if (row.presses(engine().system<engine::Input>(), button_.get()) == 0) return;
  if (auto* items = engine::componentOf<pickUp>(handHolder)) items->*row.request = true;
}

// The header declares the three instantiations extern, so they must be emitted here, where the
// definitions are visible.
template class PickUpButton<PickUpPress::PickUp>;
template class PickUpButton<PickUpPress::Drop>;
template class PickUpButton<PickUpPress::Place>;

}  // namespace brekka
