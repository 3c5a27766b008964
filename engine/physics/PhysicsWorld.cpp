/*
 * Keeps a Bullet world in step with the scene objects. Components enter through addCollider,
 * addBody and addJoint, which check the fields first and leave an unusable component out with a
 * log line. A fixed step copies transforms into Bullet, simulates, copies the poses back, then
 * scans for trigger overlaps and passes the pairs to tracker_. Ignored collider pairs are kept by
 * id in ignored_, which the broadphase filter reads whenever Bullet wants to pair two objects.
 * Casts run through RayQuery on the same Bullet world.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletObjects.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/OverlapMemo.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerScan.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

using physics_detail::toBullet;

namespace physics_detail {

// The user index says what the untyped user pointer holds, so it is tested before each cast. For a
// body, childIndex selects the part, which needs parts() to be in the order of the compound's
// children; an index out of range gives null.
Collider* colliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderOwner)
    return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyOwner) return nullptr;
  const RigidBody* body = static_cast<RigidBody*>(object->getUserPointer());
  const auto& parts = body->parts();
  if (parts.size() == 1)
    return parts.front();  // Bullet may use that part's shape without the compound
  return childIndex >= 0 && childIndex < static_cast<int>(parts.size()) ? parts[childIndex]
                                                                        : nullptr;
}

RigidBody* bodyOf(const btCollisionObject* object) {
  return object && object->getUserIndex() == kBodyOwner
             ? static_cast<RigidBody*>(object->getUserPointer())
             : nullptr;
}

}  // namespace physics_detail

namespace {

// The collider or colliders behind one Bullet object: all the parts of a body, or the single
// collider of a bodiless object. The -1 is harmless, as bodies have been dealt with by then.
std::vector<const Collider*> collidersIn(const btCollisionObject* object) {
  if (const RigidBody* body = physics_detail::bodyOf(object)) {
    return {body->parts().begin(), body->parts().end()};
  }
  if (const Collider* c = physics_detail::colliderOf(object, -1)) return {c};
  return {};
}

// Puts the smaller id first, so (7, 3) and (3, 7) are the same entry in ignored_.
std::pair<std::uint64_t, std::uint64_t> key(std::uint64_t a, std::uint64_t b) {
  return {std::min(a, b), std::max(a, b)};
}

void logLeftOut(const Component& c, const FieldChecks& checks) {
  for (const FieldChecks::Failure& f : checks.failures) {
    logLine("physics", "\"" + c.object().name() + "\": " + std::string(c.typeName()) + " " +
                           f.field + ": expected " + f.expected +
                           "; left out of the physics world");
  }
}

// Runs a collider's, body's or joint's field checks and logs each value that keeps it out.
template <typename T>
bool fieldsUsable(const T& component) {
  FieldChecks checks;
  component.checkFields(checks);
  logLeftOut(component, checks);
  return checks.failures.empty();
}

}  // namespace

struct PhysicsWorld::Bullet {
  // Keeps ignored pairs out of the world step: Bullet asks before it pairs two objects.
  class PairFilter : public btOverlapFilterCallback {
   public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
      // A filter callback replaces Bullet's own group and mask test, so that test is repeated here
      // before the ignored pairs are looked up.
      bool collides = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                      (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
      return collides &&
             !world_.objectsIgnored(static_cast<const btCollisionObject*>(a->m_clientObject),
                                    static_cast<const btCollisionObject*>(b->m_clientObject));
    }

   private:
    const PhysicsWorld& world_;
  };

  // The owner is still being constructed at this point, so the filter may only store the reference
  // and not read from it.
  explicit Bullet(const PhysicsWorld& owner) : filter(owner) {
    // Bullet would refresh the bounds of every object each step; only this module moves static
    // ones, and it refreshes theirs when it does.
    world.setForceUpdateAllAabbs(false);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  }

  // Members are destroyed in reverse order: world goes first, while the dispatcher, broadphase and
  // solver it points to still exist. Keep it last.
  PairFilter filter;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>(*this)), overlapMemo_(std::make_unique<OverlapMemo>()) {
  bullet_->world.setGravity(toBullet(gravity_));
}

// Defined here because the unique_ptr members need the complete Bullet and OverlapMemo types to
// delete them.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(const Component& component) {
  if (auto* world = component.engine().system<PhysicsWorld>()) return *world;
  throw std::logic_error("physics: \"" + component.object().name() + "\" has a " +
                         std::string(component.typeName()) +
                         " but the engine has no PhysicsWorld (engine.addSystem<PhysicsWorld>())");
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() const { return bullet_->world; }

void PhysicsWorld::setGravity(glm::vec3 gravity) {
  gravity_ = gravity;
  bullet_->world.setGravity(toBullet(gravity));
  // Bullet keeps a gravity per body, so each listed body has its useGravity choice applied again
  // once the world's value has changed.
  for (RigidBody* body : bodies_) body->setUseGravity(body->useGravity);
}

std::uint64_t PhysicsWorld::idFor(Collider& collider) {
  // Zero means no id yet. An id stays with its collider once given, so ignored pairs outlast
  // leaving and re-entering the world.
  if (collider.id_ == 0) collider.id_ = ++nextId_;
  return collider.id_;
}

void PhysicsWorld::addCollider(Collider& collider) {
  idFor(collider);
  if (!fieldsUsable(collider)) return;
  // bodyFor finds the nearest body at or above the object; a collider that moves itself skips the
  // search and attaches without one.
  RigidBody* body = collider.movesItself() ? nullptr : bodyFor(collider.object());
  // A collider that cannot move, such as a mesh, is refused as a solid part of a body but let
  // through as a trigger.
  if (body && !collider.isTrigger && !collider.canMove()) {
    logLine("physics", "\"" + collider.object().name() + "\": a " +
                           std::string(collider.typeName()) +
                           " cannot be part of a rigid body; left out of the physics world");
    return;
  }
  collider.attach(body);
  listCollider(collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
  // Colliders that were left out, or removed before, end here.
  if (!collider.inWorld()) return;
  unlistCollider(collider);
  collider.detach();
  // A mover being removed has already left movers_, so only the remaining ones are told to drop
  // their contacts.
  for (CharacterMover* mover : movers_) mover->forgetContactsWith(collider);
}

void PhysicsWorld::colliderDestroyed(Collider& collider) {
  if (collider.id_ != 0) tracker_.colliderDestroyed(collider.id_);
}

void PhysicsWorld::forget(Collider& collider) {
  removeCollider(collider);
  // Leaving the world keeps the ignored pairs; only forget drops them. A collider without an id
  // matches nothing, because pairs are made from ids that idFor has given out.
  std::erase_if(ignored_, [&](const auto& pair) {
    return pair.first == collider.id_ || pair.second == collider.id_;
  });
}

// Files the collider by its mode, so it runs after attach. A Part goes into none of the three mode
// lists, since its body carries it, but a trigger of any mode except Mover is also listed for the
// trigger scan.
void PhysicsWorld::listCollider(Collider& collider) {
  switch (collider.mode_) {
    case Collider::Mode::Static:
      statics_.push_back(&collider);
      break;
    case Collider::Mode::Rider:
      riders_.push_back(&collider);
      break;
    case Collider::Mode::Mover:
      movers_.push_back(static_cast<CharacterMover*>(&collider));
      break;
    default:
      break;
  }
  if (collider.isTrigger && collider.mode_ != Collider::Mode::Mover)
    triggerColliders_.push_back(&collider);
}

// Tries every list whatever the mode; erasing an absent pointer does nothing.
void PhysicsWorld::unlistCollider(Collider& collider) {
  std::erase(statics_, &collider);
  std::erase(riders_, &collider);
  std::erase(triggerColliders_, &collider);
  std::erase(movers_, &collider);
}

void PhysicsWorld::addBody(RigidBody& body) {
  if (!fieldsUsable(body)) return;
  // The body must exist before adoptColliders hands it the colliders of its object, and the joints
  // come last because their frames are taken from the finished body.
  body.create();
  bodies_.push_back(&body);
  body.adoptColliders(body.object());
  // Joints waiting for this body can hold it now that its shape and mass are known.
  for (HingeJoint* joint : joints_) joint->connect();
}

void PhysicsWorld::removeBody(RigidBody& body) {
  if (!body.inWorld()) return;
  std::erase(bodies_, &body);
  body.releaseColliders();
}

void PhysicsWorld::addJoint(HingeJoint& joint) {
  if (!fieldsUsable(joint)) return;
  const RigidBody* body = joint.object().getComponent<RigidBody>();
  // The body only has to be on the object, not yet in the world: a joint listed too early waits in
  // joints_ until addBody calls connect again.
  if (!body || body == joint.connectedBody) {
    std::string what = body ? "whose connectedBody is its own RigidBody" : "without a RigidBody";
    logLine("physics", "\"" + joint.object().name() + "\": a HingeJoint " + what +
                           " holds nothing; left out of the physics world");
    return;
  }
  joints_.push_back(&joint);
  joint.connect();
}

void PhysicsWorld::removeJoint(HingeJoint& joint) {
  joint.disconnect();
  std::erase(joints_, &joint);
}

// The joints stay in joints_, so they connect again when the body comes back through addBody.
void PhysicsWorld::releaseJointsOn(const RigidBody& body) {
  for (HingeJoint* joint : joints_) {
    if (joint->holds(body)) joint->disconnect();
  }
}

RigidBody* PhysicsWorld::bodyFor(const SceneObject& object) const {
  // Starts at the object itself and climbs to the root. A body that is not in the world is passed
  // over, so a collider can end up on one further up.
  for (const SceneObject* o = &object; o; o = o->parent()) {
    RigidBody* body = o->getComponent<RigidBody>();
    if (body && body->inWorld()) return body;
  }
  return nullptr;
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  // idFor hands out missing ids, so a pair may be ignored before either collider has entered the
  // world; the entry then waits for them.
  auto pair = key(idFor(a), idFor(b));
  if (ignore) {
    ignored_.insert(pair);
  } else {
    ignored_.erase(pair);
  }
  refilterPair(a, b);
}

bool PhysicsWorld::collisionIgnored(const Collider& a, const Collider& b) const {
  // The empty test comes first to spare the lookup in worlds that ignore nothing.
  return !ignored_.empty() && a.id_ != 0 && b.id_ != 0 && ignored_.count(key(a.id_, b.id_)) != 0;
}

// Bullet pairs whole objects rather than parts, so one ignored pair among the parts keeps two
// bodies from being paired at all. Bodies of three and two parts take up to six lookups.
bool PhysicsWorld::objectsIgnored(const btCollisionObject* a, const btCollisionObject* b) const {
  if (ignored_.empty()) return false;
  for (const Collider* x : collidersIn(a)) {
    for (const Collider* y : collidersIn(b)) {
      if (collisionIgnored(*x, *y)) return true;
    }
  }
  return false;
}

// Bullet asks the filter when it makes a pair, not on each step, so a change to ignored_ has to be
// applied by hand to objects that are already near each other.
void PhysicsWorld::refilterPair(Collider& a, Collider& b) {
  auto objectOf = [](Collider& c) -> btCollisionObject* {
    if (c.mode_ == Collider::Mode::Part) return c.body_->body_.get();
    return c.object_.get();
  };
  btCollisionObject* first = objectOf(a);
  btCollisionObject* second = objectOf(b);
  // Nothing to do when one side has no Bullet object, or when both are parts of the same body.
  if (!first || !second || first == second) return;
  btBroadphaseProxy* pa = first->getBroadphaseHandle();
  btBroadphaseProxy* pb = second->getBroadphaseHandle();
  btOverlappingPairCache* cache = bullet_->broadphase.getOverlappingPairCache();
  if (objectsIgnored(first, second)) {
    cache->removeOverlappingPair(pa, pb, &bullet_->dispatcher);
  } else if (TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax)) {
    // Bullet only pairs objects as their bounds start to overlap; these already do.
    cache->addOverlappingPair(pa, pb);
  }
  // A sleeping body would not notice that what it rests on had stopped, or started, colliding with
  // it.
  if (a.body_) a.body_->wakeUp();
  if (b.body_) b.body_->wakeUp();
}

// Brings Bullet up to date with the scene before a step. Kinematic bodies take their transform
// each time, dynamic ones only when something else moved their object. Riders come after the
// bodies.
void PhysicsWorld::syncTransforms() {
  syncStatics();
  for (RigidBody* body : bodies_) {
    if (body->isKinematic || body->objectMoved()) body->pullPose();
    body->refreshParts();
  }
  followRiders();
  for (CharacterMover* mover : movers_) mover->followTransform();
}

void PhysicsWorld::syncStatics() {
  std::vector<Collider*> rescaled;
  for (Collider* c : statics_) {
    if (!c->followObject()) rescaled.push_back(c);
  }
  // Refreshing waits until the loop is over, so a refresh that relists its collider cannot disturb
  // the iteration over statics_.
  for (Collider* c : rescaled) c->refresh();
}

void PhysicsWorld::followRiders() {
  std::vector<Collider*> rescaled;
  for (Collider* c : riders_) {
    if (!c->followObject()) rescaled.push_back(c);
  }
  for (Collider* c : rescaled) c->refresh();
}

void PhysicsWorld::syncAfterStep() {
  for (RigidBody* body : bodies_) {
    // Kinematic bodies take their pose from the transform, and a sleeping body has not moved, so
    // neither writes one back.
    if (!body->isKinematic && body->body_->isActive()) body->pushPose();
  }
  followRiders();
  // The step computed bounds before it moved the bodies; casts and the trigger scan need new ones.
  bullet_->world.updateAabbs();
}

void PhysicsWorld::fixedStep(Engine&) {
  ++steps_;
  syncTransforms();
  // With 0 substeps Bullet advances by exactly the time given, once, without keeping a remainder
  // or interpolating; the engine's own fixed step sets the pace.
  bullet_->world.stepSimulation(Time::fixedDeltaTime, 0, Time::fixedDeltaTime);
  syncAfterStep();
  // The scan comes after syncAfterStep because it needs the bounds refreshed there.
  std::vector<TriggerPair> overlaps = TriggerScan::run(*this);
  TriggerScan::noteStepEnd(*this);
  tracker_.step(std::move(overlaps));
}

void PhysicsWorld::lateUpdate(Engine&) { tracker_.flushDestroyed(); }

// Not at the end of the frame: the scene module may load a scene after this module's endFrame.
void PhysicsWorld::beginFrame(Engine&) { tracker_.dropDestroyed(); }

bool PhysicsWorld::hitsTriggers(QueryTriggers triggers) const {
  return triggers == QueryTriggers::UseWorldDefault ? queriesHitTriggers_
                                                    : triggers == QueryTriggers::Hit;
}

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, LayerMask layers,
                                                QueryTriggers triggers) const {
  float length = glm::length(direction);
  // Written as a negated comparison so that NaN is refused along with zero and negative values; a
  // zero length would also break the division below.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  // Normalising makes maxDistance count in metres whatever the direction's length: (0, 0, 2) with
  // a maxDistance of 5 reaches 5 metres, not 10. The min also turns an infinite distance into a
  // finite ray.
  RayQuery query(bullet_->world, origin, direction / length,
                 std::min(maxDistance, kMaxCastDistance), layers, hitsTriggers(triggers));
  return query.nearest();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction,
                                                 float maxDistance, LayerMask layers,
                                                 QueryTriggers triggers) const {
  float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return {};
  RayQuery query(bullet_->world, origin, direction / length,
                 std::min(maxDistance, kMaxCastDistance), layers, hitsTriggers(triggers));
  std::vector<RaycastHit> hits = query.all();
  // Ties go to the earlier collider, so the order never depends on Bullet's tree.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->id_ < b.collider->id_;
  });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::linecast(glm::vec3 start, glm::vec3 end, LayerMask layers,
                                                 QueryTriggers triggers) const {
  // raycast normalises the difference itself. Equal end points give a zero direction and so no
  // hit.
  return raycast(start, end - start, glm::length(end - start), layers, triggers);
}

}  // namespace engine
