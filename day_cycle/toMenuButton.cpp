/*
 * Watches each frame for a tap ending on its image and passes the first one on to the ending's
 * readyToMainMenu.
 */
#include "day_cycle/toMenuButton.h"

#include "day_cycle/startEndScene.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/input/Input.h"
#include "game/ScreenButtons.h"

namespace brekka {

void toMenuButton::registerType(engine::ComponentRegistry& registry) {
  registry.add<toMenuButton>().field("endScene", &toMenuButton::endScene);
}

void toMenuButton::awake() { image_ = imageToPress(*this, "day"); }

void toMenuButton::update() {
  if (pressed_ || touchesEndingOn(engine().system<engine::Input>(), image_) == 0) return;
  auto* ending = engine::componentOf<startEndScene>(endScene);
  if (!ending) return;
  // Set only once the ending is found, so a tap without one does not use up the button.
  pressed_ = true;
  ending->readyToMainMenu();
}

}  // namespace brekka
