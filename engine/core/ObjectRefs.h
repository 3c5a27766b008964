#pragma once
// Uses of object references that a scene file may leave unset: each does nothing, or gives
// nullptr, when the reference is empty, so callers need no check of their own.

#include "engine/core/SceneObject.h"

namespace engine {

/// The component of type T on `object`; nullptr when there is no object or no such component.
template <typename T>
T* componentOf(const SceneObject* object) {
  return object ? object->getComponent<T>() : nullptr;
}

/// Activates or deactivates `object`; nothing when there is no object.
inline void show(SceneObject* object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace engine
