/*
 * Passes trigger entries and exits on to the playerRoom of the object concerned, handing over the
 * volume itself and not just its room name.
 */
#include "player/houseRoom.h"

#include "engine/core/SceneObject.h"
#include "player/playerRoom.h"

namespace brekka {

void houseRoom::registerType(engine::ComponentRegistry& registry) {
  registry.add<houseRoom>().field("room", &houseRoom::room).check([](const houseRoom& r, engine::FieldChecks& checks) {
    if (r.room.empty()) checks.fail("room", "the name of the room the volume covers");
  });
}

void houseRoom::onTriggerEnter(engine::SceneObject& other) {
  // Objects that carry no playerRoom pass through unnoticed.
  if (auto* tracker = other.getComponent<playerRoom>()) tracker->entered(*this);
}

void houseRoom::onTriggerExit(engine::SceneObject& other) {
  if (auto* tracker = other.getComponent<playerRoom>()) tracker->left(*this);
}

}  // namespace brekka
