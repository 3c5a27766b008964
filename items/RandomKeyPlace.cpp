/*
 * Draws one of three places for the key when the game starts and shows the object there; the other
 * two are left untouched.
 */
#include "items/RandomKeyPlace.h"

#include "engine/core/ObjectRefs.h"
#include "engine/core/Random.h"

namespace brekka {

void RandomKeyPlace::registerType(engine::ComponentRegistry& registry) {
  registry.add<RandomKeyPlace>()
      .field("keyPlace1", &RandomKeyPlace::keyPlace1)
      .field("keyPlace2", &RandomKeyPlace::keyPlace2)
      .field("keyPlace3", &RandomKeyPlace::keyPlace3)
      .field("number", &RandomKeyPlace::number);
}

void RandomKeyPlace::start() {
  // The upper bound is excluded: 1, 2 or 3 comes out, and number - 1 indexes the array from 0 to
  // 2.
  number = random().range(1, 4);
  engine::SceneObject* places[] = {keyPlace1, keyPlace2, keyPlace3};
  engine::show(places[number - 1], true);
}

}  // namespace brekka
