/*
 * Turns a touch beginning on this object's image into a shot request on the ShootArrow that
 * shootHolder carries. The image is looked up once in awake, and update polls it every frame.
 */
#include "items/shootArrowButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "game/ScreenButtons.h"
#include "items/ShootArrow.h"

namespace brekka {

void shootArrowButton::registerType(engine::ComponentRegistry& registry) {
  registry.add<shootArrowButton>().field("shootHolder", &shootArrowButton::shootHolder);
}

void shootArrowButton::awake() {
  button_ = object().getComponent<engine::UiImage>();
  if (!button_) engine::logLine("items", engine::describe(*this) + " has no image to press");
}

void shootArrowButton::update() {
  if (touchesBeginningOn(engine().system<engine::Input>(), button_.get()) == 0) return;
  // The flag is only raised here, never lowered; without a ShootArrow the touch does nothing.
  if (auto* crossbow = engine::componentOf<ShootArrow>(shootHolder)) crossbow->shooting = true;
}

}  // namespace brekka
