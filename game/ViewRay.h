#pragma once
// The view rays the player's aim casts: from an object along its forward, past trigger volumes.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace brekka {

/// The object the ray from `origin` along its forward meets first within `length` metres on the
/// layers of `layerMask`, triggers passed through; nullptr without an origin or a hit. `by` is
/// the component casting it, whose engine's physics is asked.
inline engine::SceneObject* seenAlong(const engine::Component& by, const engine::SceneObject* origin, float length,
                                      int layerMask) {
  if (!origin) return nullptr;
  const engine::Transform& ray = origin->transform();
  const auto hit = engine::PhysicsWorld::of(by).raycast(ray.position(), ray.forward(), length,
                                                        static_cast<engine::LayerMask>(layerMask),
                                                        engine::QueryTriggers::Ignore);
  return hit ? hit->object : nullptr;
}

}  // namespace brekka
