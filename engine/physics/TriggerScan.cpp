#include "engine/physics/TriggerScan.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletObjects.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/OverlapMemo.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using physics_detail::bodyOf;
using physics_detail::colliderOf;
using physics_detail::toBullet;

namespace {

// Shapes moving less than half their thinnest extent in a step cannot jump over anything.
float sweepThreshold(const btCollisionShape& shape) { return physics_detail::halfThinnestExtent(shape); }

// Bullet's contact algorithms for a pair whose shapes are not both convex (triangle meshes).
class PairContacts : public btCollisionWorld::ContactResultCallback {
 public:
  PairContacts(const PhysicsWorld& world, const Collider& trigger, const btCollisionObject* self,
               std::vector<const Collider*>& found)
      : world_(world), trigger_(trigger), self_(self), found_(found) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                           int indexA, const btCollisionObjectWrapper* b, int,
                           int indexB) override {
    if (point.getDistance() > 0.0f) return 0;
    bool selfIsA = a->getCollisionObject() == self_;
    const Collider* c =
        colliderOf((selfIsA ? b : a)->getCollisionObject(), selfIsA ? indexB : indexA);
    if (c && TriggerScan::counts(world_, trigger_, *c)) found_.push_back(c);
    return 0;
  }

 private:
  const PhysicsWorld& world_;
  const Collider& trigger_;
  const btCollisionObject* self_;
  std::vector<const Collider*>& found_;
};

// The objects whose bounds overlap the trigger's and that may pair with it.
class NearbyObjects : public btBroadphaseAabbCallback {
 public:
  NearbyObjects(const PhysicsWorld& world, const Collider& trigger, const btCollisionObject* self)
      : world_(world), trigger_(trigger), self_(self) {}

  bool process(const btBroadphaseProxy* proxy) override {
    auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (other == self_) return true;
    if (const RigidBody* body = bodyOf(other)) {
      if (body != trigger_.attachedRigidBody())
        found.push_back(other);  // parts are checked one by one
    } else if (const Collider* c = colliderOf(other, -1);
               c && TriggerScan::counts(world_, trigger_, *c)) {
      found.push_back(other);
    }
    return true;
  }

  std::vector<btCollisionObject*> found;

 private:
  const PhysicsWorld& world_;
  const Collider& trigger_;
  const btCollisionObject* self_;
};

// Whether two convex shapes overlap or touch: GJK on their cores, then their margins. Overlap is
// all triggers need; the contact test would also work out depths and points.
bool convexOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB) {
  btGjkEpaSolver2::sResults result;
  bool apart = btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&a), poseA,
                                         static_cast<const btConvexShape*>(&b), poseB,
                                         poseB.getOrigin() - poseA.getOrigin(), result);
  return !apart || result.distance <= a.getMargin() + b.getMargin();
}

// Reports every collider on the way that pairs with the moving one: the closest fraction stays
// at 1, so none is cut off. A solid part looks for triggers only; a trigger riding a body pairs
// with solid colliders too, a body's parts among them (Bullet names the part it met).
class CrossingCallback : public btCollisionWorld::ConvexResultCallback {
 public:
  CrossingCallback(const PhysicsWorld& world, const Collider& moving)
      : world_(world), moving_(moving) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (const RigidBody* body = bodyOf(other)) return moving_.isTrigger && body != moving_.attachedRigidBody();
    const Collider* c = colliderOf(other, -1);
    return c && pairs(*c);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    const Collider* c = colliderOf(result.m_hitCollisionObject, part);
    if (c && pairs(*c)) crossed.push_back(c);
    return m_closestHitFraction;
  }

  std::vector<const Collider*> crossed;

 private:
  bool pairs(const Collider& c) const {
    return (c.isTrigger || moving_.isTrigger) && TriggerScan::counts(world_, c, moving_);
  }

  const PhysicsWorld& world_;
  const Collider& moving_;
};

}  // namespace

bool TriggerScan::counts(const PhysicsWorld& world, const Collider& a, const Collider& b) {
  if (&a == &b || !a.inWorld() || !b.inWorld()) return false;
  bool aTrigger = a.isTrigger && !a.movesItself();
  bool bTrigger = b.isTrigger && !b.movesItself();
  if (!aTrigger && !bTrigger) return false;
  if (!a.movingKind() && !b.movingKind()) return false;
  if (a.body_ && a.body_ == b.body_) return false;
  return !world.collisionIgnored(a, b);
}

TriggerPair TriggerScan::pairOf(const Collider& a, const Collider& b) {
  const Collider& low = a.id_ < b.id_ ? a : b;
  const Collider& high = a.id_ < b.id_ ? b : a;
  return {low.id_, high.id_, &low.object(), &high.object()};
}

std::vector<TriggerPair> TriggerScan::run(PhysicsWorld& world) {
  std::vector<TriggerPair> out;
  for (Collider* trigger : world.triggerColliders_) scanTrigger(world, *trigger, out);
  sweepBodies(world, out);
  sweepMovers(world, out);
  world.overlapMemo_->endStep();
  return out;
}

void TriggerScan::scanTrigger(PhysicsWorld& world, Collider& trigger,
                              std::vector<TriggerPair>& out) {
  btCollisionObject* self = trigger.object_.get();
  const btCollisionShape& shape = *self->getCollisionShape();
  btVector3 min;
  btVector3 max;
  shape.getAabb(self->getWorldTransform(), min, max);
  NearbyObjects nearby(world, trigger, self);
  world.bullet().getBroadphase()->aabbTest(min, max, nearby);
  std::vector<const Collider*> found;
  for (btCollisionObject* other : nearby.found) {
    const btCollisionShape& otherShape = *other->getCollisionShape();
    bool convex =
        shape.isConvex() && (otherShape.isConvex() || otherShape.isCompound());  // parts are convex
    if (!convex) {
      PairContacts contacts(world, trigger, self, found);
      world.bullet().contactPairTest(self, other, contacts);
      continue;
    }
    const RigidBody* body = bodyOf(other);
    std::size_t parts = body ? body->parts_.size() : 1;
    for (std::size_t i = 0; i < parts; ++i) {
      const Collider* c = body ? body->parts_[i] : colliderOf(other, -1);
      if (!TriggerScan::counts(world, trigger, *c)) continue;
      // A compound's children are the body's parts; a body of one centred part uses its shape.
      const btCollisionShape* part = other->getCollisionShape();
      btTransform pose = other->getWorldTransform();
      if (part->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(part);
        pose = pose * compound->getChildTransform(static_cast<int>(i));
        part = compound->getChildShape(static_cast<int>(i));
      }
      const OverlapSide a{trigger.id_, &shape, self->getWorldTransform()};
      const OverlapSide b{c->id_, part, pose};
      if (world.overlapMemo_->overlap(a, b, [&] { return convexOverlap(shape, a.pose, *part, pose); }))
        found.push_back(c);
    }
  }
  for (const Collider* c : found) out.push_back(pairOf(trigger, *c));
}

void TriggerScan::sweepBodies(PhysicsWorld& world, std::vector<TriggerPair>& out) {
  for (RigidBody* body : world.bodies_) {
    btTransform from = toBullet(body->stepStartPosition_, body->stepStartRotation_);
    const btTransform& to = body->body_->getWorldTransform();
    btScalar distance = (to.getOrigin() - from.getOrigin()).length();
    for (std::size_t i = 0; i < body->parts_.size(); ++i) {
      const btCollisionShape* shape = body->compound_->getChildShape(static_cast<int>(i));
      if (!shape->isConvex() || distance <= sweepThreshold(*shape)) continue;
      const btTransform& local = body->compound_->getChildTransform(static_cast<int>(i));
      sweep(world, *body->parts_[i], *static_cast<const btConvexShape*>(shape), from * local,
            to * local, out);
    }
    if (!body->isKinematic && distance > 0.0f) sweepRiders(world, *body, from, distance, out);
  }
}

// A dynamic body's triggers ride it, posed relative to it as they are now. A kinematic body's are
// left out: it moves by its transform, and a jump of that is a teleport, not a path.
void TriggerScan::sweepRiders(PhysicsWorld& world, const RigidBody& body, const btTransform& from,
                              float distance, std::vector<TriggerPair>& out) {
  const btTransform& to = body.body_->getWorldTransform();
  for (Collider* rider : world.riders_) {
    const btCollisionShape* shape = rider->object_->getCollisionShape();
    if (rider->body_ != &body || !shape->isConvex() || distance <= sweepThreshold(*shape)) continue;
    const btTransform& end = rider->object_->getWorldTransform();
    sweep(world, *rider, *static_cast<const btConvexShape*>(shape), from * to.inverseTimes(end), end, out);
  }
}

void TriggerScan::sweepMovers(PhysicsWorld& world, std::vector<TriggerPair>& out) {
  for (CharacterMover* mover : world.movers_) {
    glm::vec3 now = mover->capsuleCentre();
    if (glm::length(now - mover->sweepFrom_) <= sweepThreshold(*mover->shape())) continue;
    btTransform start(btQuaternion::getIdentity(), toBullet(mover->sweepFrom_));
    btTransform end(btQuaternion::getIdentity(), toBullet(now));
    sweep(world, *mover, *static_cast<const btConvexShape*>(mover->shape()), start, end, out);
  }
}

void TriggerScan::sweep(PhysicsWorld& world, const Collider& moving, const btConvexShape& shape,
                        const btTransform& from, const btTransform& to,
                        std::vector<TriggerPair>& out) {
  CrossingCallback callback(world, moving);
  world.bullet().convexSweepTest(&shape, from, to, callback);
  // Only a crossing the overlap scan cannot see counts: one that began and ended within the step.
  for (const Collider* trigger : callback.crossed) {
    if (!world.tracker_.overlapped(moving.id_, trigger->id_))
      out.push_back(pairOf(moving, *trigger));
  }
}

void TriggerScan::noteStepEnd(PhysicsWorld& world) {
  for (RigidBody* body : world.bodies_) body->noteStepStart();
  for (CharacterMover* mover : world.movers_) mover->sweepFrom_ = mover->capsuleCentre();
}

}  // namespace engine
