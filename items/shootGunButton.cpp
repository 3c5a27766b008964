/*
 * Turns touches beginning on the button's image into one waiting shot on shootGun; awake must have
 * taken the image first.
 */
#include "items/shootGunButton.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "game/ScreenButtons.h"
#include "items/shootGun.h"

namespace brekka {

void shootGunButton::registerType(engine::ComponentRegistry& registry) {
  registry.add<shootGunButton>().field("shootHolder", &shootGunButton::shootHolder);
}

void shootGunButton::awake() { button_ = imageToPress(*this, "items"); }

void shootGunButton::update() {
  if (touchesBeginningOn(engine().system<engine::Input>(), button_.get()) == 0) return;
  // A flag, not a count: two touches beginning in the same frame still ask for one shot.
  if (auto* gun = engine::componentOf<shootGun>(shootHolder)) gun->shooting = true;
}

}  // namespace brekka
