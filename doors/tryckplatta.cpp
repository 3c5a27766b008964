/*
 * Passes the state of the plate on to a doorSlide by writing its plattaTryck flag. The player's
 * enter and exit events set and clear the flag and start the door's sound, while a weight sets it
 * anew each frame and shuts those events out.
 */
#include "doors/tryckplatta.h"

#include "doors/doorSlide.h"
#include "engine/audio/OneShotAudio.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Tags.h"

namespace brekka {

using engine::componentOf;

void tryckplatta::registerType(engine::ComponentRegistry& registry) {
  using T = tryckplatta;
  registry.add<T>()
      .field("slideDoor", &T::slideDoor)
      .field("soundHolder", &T::soundHolder)
      .field("ironKlumpOnPlace", &T::ironKlumpOnPlace)
      .field("tryckplattaLjud", &T::tryckplattaLjud);
}

void tryckplatta::update() {
  if (ironKlumpOnPlace) press(true);
}

void tryckplatta::onTriggerEnter(engine::SceneObject& other) {
  if (ironKlumpOnPlace || !other.compareTag(kPlayerTag)) return;
  press(true);
  if (tryckplattaLjud) engine::playClipAtPoint(object().scene(), *tryckplattaLjud, object().transform().position());
  startSound();
}

void tryckplatta::onTriggerExit(engine::SceneObject& other) {
  // With the weight in place the player's exit must not clear the flag or start the sound again.
  if (ironKlumpOnPlace || !other.compareTag(kPlayerTag)) return;
  press(false);
  startSound();
}

void tryckplatta::press(bool pressed) {
  if (auto* door = componentOf<doorSlide>(slideDoor)) door->plattaTryck = pressed;
}

// Looks up soundHolder, not slideDoor, so the sound may come from a different doorSlide than the
// one pressed.
void tryckplatta::startSound() const {
  if (auto* door = componentOf<doorSlide>(soundHolder)) door->StartSound();
}

}  // namespace brekka
