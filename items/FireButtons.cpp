/*
 * Turns a touch that begins on the button's image into a shot request: awake finds the image, and
 * update raises the weapon's `shooting` flag without firing anything itself. Two touches in one
 * frame still make one request.
 */
#include "items/FireButtons.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "game/ScreenButtons.h"
#include "items/ShootArrow.h"
#include "items/shootGun.h"

namespace brekka {

template <typename Weapon>
void FireButton<Weapon>::registerType(engine::ComponentRegistry& registry) {
  registry.add<FireButton<Weapon>>().field("shootHolder", &FireButton<Weapon>::shootHolder);
}

template <typename Weapon>
void FireButton<Weapon>::awake() {
  button_ = imageToPress(*this, "items");
}

template <typename Weapon>
void FireButton<Weapon>::update() {
  if (touchesBeginningOn(engine().system<engine::Input>(), button_.get()) == 0) return;
  if (auto* weapon = engine::componentOf<Weapon>(shootHolder)) weapon->shooting = true;
}

// The header declares these instantiations extern, so the member definitions above are emitted
// here; another weapon needs a line in both places.
template class FireButton<shootGun>;
template class FireButton<ShootArrow>;

}  // namespace brekka
