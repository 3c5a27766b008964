/*
 * Turns trigger entries and exits into permission flags on openDoors. Both engine calls end in
 * mark, which writes through the reference that the subclass's flag returns.
 */
#include "player/WindowJumpTriggers.h"

#include "doors/openDoors.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {

template <typename T>
void WindowJumpVolume::registerFields(engine::ComponentRegistry& registry) {
  // The player member belongs to the base class, so the field type is spelled out while T is the
  // type registered.
  registry.add<T>().template field<engine::Ref<engine::SceneObject>>("player", &T::player);
}

void WindowJumpVolume::onTriggerEnter(engine::SceneObject& other) { mark(other, true); }

void WindowJumpVolume::onTriggerExit(engine::SceneObject& other) { mark(other, false); }

void WindowJumpVolume::mark(const engine::SceneObject& other, bool inside) const {
  // The tag is tested on the object that touched the volume, while openDoors is taken from the
  // player field.
  if (!other.compareTag(kPlayerTag)) return;
  if (auto* doors = engine::componentOf<openDoors>(player)) flag(*doors) = inside;
}

void CanJumpOut::registerType(engine::ComponentRegistry& registry) { registerFields<CanJumpOut>(registry); }

bool& CanJumpOut::flag(openDoors& doors) const { return doors.canJumpOut; }

void CanJumpIn::registerType(engine::ComponentRegistry& registry) { registerFields<CanJumpIn>(registry); }

bool& CanJumpIn::flag(openDoors& doors) const { return doors.canJumpIn; }

}  // namespace brekka
