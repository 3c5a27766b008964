/*
 * Turns a touch that ends on the open button's image into a pending press for openDoors. The image
 * is looked up in awake, update tests the frame's touches against it, and press sets the flags.
 */
#include "doors/pressOpenDoor.h"

#include "doors/openDoors.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "game/ScreenButtons.h"

namespace brekka {

void pressOpenDoor::registerType(engine::ComponentRegistry& registry) {
  registry.add<pressOpenDoor>().field("doorScriptHolder", &pressOpenDoor::doorScriptHolder);
}

void pressOpenDoor::awake() { button_ = imageToPress(*this, "doors"); }

void pressOpenDoor::update() {
  const auto* input = engine().system<engine::Input>();
  if (!input || !button_) return;
  for (const engine::Touch& touch : input->touches()) {
    if (touch.phase == engine::TouchPhase::Ended && button_->hitTest(touch.position)) press();
  }
}

void pressOpenDoor::press() const {
  auto* doors = engine::componentOf<openDoors>(doorScriptHolder);
  if (!doors) return;
  // Flags, not a count: two touches ending together make one press.
  doors->openTheDoor = true;
  doors->playSound = false;
}

}  // namespace brekka
