/*
 * Hands each object that enters its trigger to the DoorFamilyMember on its parent object.
 */
#include "doors/doorSwingVolume.h"

#include "doors/OpenCloseDoors.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void doorSwingVolume::registerType(engine::ComponentRegistry& registry) { registry.add<doorSwingVolume>(); }

void doorSwingVolume::onTriggerEnter(engine::SceneObject& other) {
  engine::SceneObject* door = object().parent();
  // A volume without a parent and a parent without the component both end in the log line below,
  // once for each entry.
  if (auto* member = door ? door->getComponent<DoorFamilyMember>() : nullptr) {
    member->swingVolumeEntered(other);
    return;
  }
  engine::logLine("doors", engine::describe(*this) + ": its parent carries no door component, so nobody passes through");
}

}  // namespace brekka
