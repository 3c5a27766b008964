#pragma once
// How the physics module marks its Bullet collision objects. Module-internal (includes Bullet).
//
// Every collision object's user index says what its user pointer is: a Collider (static, rider
// or mover objects) or a RigidBody (whose compound children are its part colliders). The
// broadphase groups keep the world step to pairs that need a solver: dynamic bodies against
// everything solid. Triggers pair with nothing there; the trigger scan finds their overlaps.

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace engine {

class Collider;
class RigidBody;

namespace physics_detail {

enum OwnerKind : int { kNoOwner = 0, kColliderOwner = 1, kBodyOwner = 2 };

enum CollisionGroup : int {
  kDynamicGroup = 1 << 0,
  kStaticGroup = 1 << 1,
  kKinematicGroup = 1 << 2,
  kMoverGroup = 1 << 3,
  kTriggerGroup = 1 << 4,
};
inline constexpr int kDynamicMask = kDynamicGroup | kStaticGroup | kKinematicGroup | kMoverGroup;
inline constexpr int kObstacleMask = kDynamicGroup;
inline constexpr int kTriggerMask = 0;

/// The collider behind a collision object; `childIndex` picks a body's part (ignored otherwise).
Collider* colliderOf(const btCollisionObject* object, int childIndex);
/// The body a collision object stands for, or nullptr.
RigidBody* bodyOf(const btCollisionObject* object);

/// Half the thinnest extent of a shape's bounds, metres: how far it may move in a step without
/// jumping over anything, and the radius of the sphere that fits inside it.
inline float halfThinnestExtent(const btCollisionShape& shape) {
  btVector3 min;
  btVector3 max;
  shape.getAabb(btTransform::getIdentity(), min, max);
  btVector3 extent = max - min;
  return 0.5f * std::min({extent.x(), extent.y(), extent.z()});
}

}  // namespace physics_detail
}  // namespace engine
