#include "items/plankaHitSpot.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Tags.h"

namespace brekka {

void plankaHitSpot::onTriggerEnter(engine::SceneObject& other) {
  engine::Collider* own = plankCollider();
  if (!own) return;
  const bool ignore = other.compareTag(kPlayerTag);
  for (engine::Collider* theirs : other.getComponents<engine::Collider>()) {
    if (theirs != own) engine::PhysicsWorld::of(*this).ignoreCollision(*own, *theirs, ignore);
  }
}

// The plank's solid collider: on this object, or on the plank it is a part of.
engine::Collider* plankaHitSpot::plankCollider() const {
  for (const engine::SceneObject* o = &object(); o; o = o->parent()) {
    for (engine::Collider* collider : o->getComponents<engine::Collider>()) {
      if (!collider->isTrigger) return collider;
    }
  }
  return nullptr;
}

}  // namespace brekka
