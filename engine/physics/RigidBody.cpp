/*
 * Ties a component to a Bullet rigid body whose compound shape is built from the colliders
 * attached to it. Enabling hands the component to the physics world, and create() then builds the
 * shape and the body, sets mass, gravity and damping, and adds the body to Bullet. From there
 * poses flow two ways: pullPose() carries the transform into Bullet and pushPose() carries the
 * simulated pose back, with seenVersion_ telling the two kinds of change apart. Changes to parts
 * go through shapeChanged(), which keeps shape, inertia, sweep lengths and cached contacts in
 * agreement. A non-null body_ is what the other methods take as being in the world.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletObjects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

using physics_detail::toBullet;
using physics_detail::toGlm;

namespace {

// Bullet damps by (1 - d)^dt; drag here means v' = -drag * v, i.e. v / (1 + drag * dt) per step.
float bulletDamping(float drag) {
  float dt = Time::fixedDeltaTime;
  // With drag 1 and dt 0.02, perStep is 1 / 1.02 = 0.9804. Raised to the power 50 that is about
  // 0.371, so the result is about 0.629, and Bullet's (1 - 0.629)^0.02 gives 0.9804 again.
  // Negative drag counts as 0.
  float perStep = 1.0f / (1.0f + std::max(drag, 0.0f) * dt);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() {
  // Only reached in the world at engine shutdown (the scene is being torn down): leave quietly.
  if (!world_ || !inWorld()) return;
  // Both loops walk copies, so removals may change parts_ and riders_ on the way.
  for (Collider* c : std::vector<Collider*>(parts_)) world_->removeCollider(*c);
  for (Collider* c : std::vector<Collider*>(world_->riders_)) {
    if (c->body_ == this) world_->removeCollider(*c);
  }
  std::erase(world_->bodies_, this);
  destroyBody();
}

void RigidBody::checkFields(FieldChecks& checks) const {
  // Written as a negated comparison so that a NaN mass fails too.
  if (!isKinematic && !(mass > 0.0f))
    checks.fail("mass", "a positive mass in kilograms for a dynamic body");
  if (drag < 0.0f) checks.fail("drag", "zero or more");
  if (angularDrag < 0.0f) checks.fail("angularDrag", "zero or more");
}

void RigidBody::onEnable() {
  world_ = &PhysicsWorld::of(*this);
  world_->addBody(*this);
}

void RigidBody::onDisable() {
  // world_ is still null if onEnable threw before finding a physics world.
  if (world_) world_->removeBody(*this);
}

// Needs world_ to be set. The body starts with an empty compound, and its inertia is worked out
// again as parts join. There is no motion state, so poses are written straight into the body.
void RigidBody::create() {
  compound_ = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(isKinematic ? 0.0f : mass, nullptr,
                                                compound_.get());
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  body_->setUserIndex(physics_detail::kBodyOwner);
  btTransform pose = bodyPose();
  body_->setWorldTransform(pose);
  // Equal current and interpolation poses keep Bullet from reading the placement as motion in the
  // first step.
  body_->setInterpolationWorldTransform(pose);
  seenVersion_ = transform().worldVersion();
  noteStepStart();
  applyMotionType();
  addToWorld();
}

// The order matters: constraints refer to the body and go first, then the body leaves the world,
// and the compound is freed last because the body holds a plain pointer to it.
void RigidBody::destroyBody() {
  world_->releaseJointsOn(*this);
  removeFromWorld();
  body_.reset();
  compound_.reset();
}

void RigidBody::applyMotionType() {
  int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  if (isKinematic) {
    body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Kinematic bodies must stay awake: Bullet derives their velocity from each step's move.
    body_->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body_->setCollisionFlags(flags);
    // Forced because a plain setActivationState would not leave DISABLE_DEACTIVATION, which a body
    // that was kinematic still has.
    body_->forceActivationState(ACTIVE_TAG);
    body_->setDeactivationTime(0);
  }
  updateMass();
  // Follows updateMass because Bullet turns the gravity acceleration into a force using the body's
  // current mass.
  setUseGravity(useGravity);
  body_->setDamping(bulletDamping(drag), bulletDamping(angularDrag));
  applyContinuousCollision();
}

void RigidBody::addToWorld() {
  using namespace physics_detail;
  // Bullet reads group and mask only when the body is added, so setKinematic has to take it out
  // and add it again.
  int group = isKinematic ? kKinematicGroup : kDynamicGroup;
  int mask = isKinematic ? kObstacleMask : kDynamicMask;
  world_->bullet().addRigidBody(body_.get(), group, mask);
}

void RigidBody::removeFromWorld() {
  if (body_) world_->bullet().removeRigidBody(body_.get());
}

// Walks the object and everything below it. Colliders for which bodyFor names another body are
// left alone; the rest are removed and added again so that they attach to this one.
void RigidBody::adoptColliders(SceneObject& object) {
  for (Collider* c : object.getComponents<Collider>()) {
    if (c->inWorld() && !c->movesItself() && c->body_ != this &&
        world_->bodyFor(c->object()) == this) {
      world_->removeCollider(*c);
      world_->addCollider(*c);
    }
  }
  for (Transform* child : object.transform().children()) adoptColliders(child->object());
}

void RigidBody::releaseColliders() {
  // Copied because removing the colliders changes parts_, and the same list is needed again once
  // the body is gone.
  std::vector<Collider*> mine = parts_;
  for (Collider* c : world_->riders_) {
    if (c->body_ == this) mine.push_back(c);
  }
  for (Collider* c : mine) world_->removeCollider(*c);
  destroyBody();
  // With this body gone they become static, or join a body further up.
  for (Collider* c : mine) world_->addCollider(*c);
}

void RigidBody::addPart(Collider& collider) {
  compound_->addChildShape(partPose(collider), collider.shape_.get());
  // A collider's childIndex_ equals both its position in parts_ and its child index in the
  // compound; the third part gets 2. removePart and refreshParts rely on this.
  collider.childIndex_ = static_cast<int>(parts_.size());
  parts_.push_back(&collider);
  shapeChanged();
}

btTransform RigidBody::partPose(const Collider& part) const {
  // On the body's own object the pose is just the centre offset; computing it through world
  // poses would add rounding noise every step.
  if (&part.object() == &object()) {
    btTransform local = btTransform::getIdentity();
    // With centre y 1, centerOfMass y 0.4 and scale 2, the part sits 1.2 above the body's origin.
    local.setOrigin(toBullet((part.center - centerOfMass) * part.shapeScale()));
    return local;
  }
  Collider::ShapePose pose = part.shapePose();
  return bodyPose().inverseTimes(toBullet(pose.position, pose.rotation));
}

btTransform RigidBody::bodyPose() const {
  btTransform pose = toBullet(transform().position(), transform().rotation());
  // Multiplying by the pose rotates the scaled offset and adds the position. An unrotated object
  // at height 0 with scale 2 and centerOfMass y 0.5 puts the body at height 1; setObjectPose
  // subtracts the same offset.
  if (centerOfMass != glm::vec3(0.0f)) pose.setOrigin(pose * toBullet(centerOfMass * transform().lossyScale()));
  return pose;
}

void RigidBody::setObjectPose(const btTransform& body) {
  btVector3 origin = body.getOrigin();
  if (centerOfMass != glm::vec3(0.0f)) origin -= body.getBasis() * toBullet(centerOfMass * transform().lossyScale());
  transform().setPositionAndRotation(toGlm(origin), toGlm(body.getRotation()));
}

void RigidBody::noteStepStart() {
  const btTransform& pose = body_->getWorldTransform();
  stepStartPosition_ = toGlm(pose.getOrigin());
  stepStartRotation_ = toGlm(pose.getRotation());
}

void RigidBody::removePart(Collider& collider) {
  int index = collider.childIndex_;
  // Bullet swaps the last child into the freed slot; mirror that in parts_.
  compound_->removeChildShapeByIndex(index);
  // Removing index 0 from A, B, C leaves C, B, and C's childIndex_ becomes 0. When the last part
  // is removed, the assignment is to itself and changes nothing.
  parts_[index] = parts_.back();
  parts_[index]->childIndex_ = index;
  parts_.pop_back();
  shapeChanged();
}

void RigidBody::shapeChanged() {
  compound_->recalculateLocalAabb();
  // Set before the two calls below, which read the shape back from the body.
  body_->setCollisionShape(chosenShape());
  updateMass();
  applyContinuousCollision();
  // The handle is null until the body has been added to the world, and then there are no pairs to
  // clear.
  if (btBroadphaseProxy* proxy = body_->getBroadphaseHandle()) {
    // Cached collision algorithms hold the old shape; let Bullet build new ones.
    world_->bullet().getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
        proxy, world_->bullet().getDispatcher());
    world_->bullet().updateSingleAabb(body_.get());
  }
  if (!isKinematic) body_->activate(true);
}

btCollisionShape* RigidBody::chosenShape() const {
  // One collider centred on the body needs no compound: Bullet then uses its pair algorithms
  // (box against box, sphere against box) directly, and the inertia is the shape's own.
  if (parts_.size() == 1) {
    const btTransform& local = compound_->getChildTransform(0);
    // The tolerances allow an offset of about a micrometre and a turn of about 0.16 degrees.
    if (local.getOrigin().length2() < 1e-12f && local.getRotation().w() > 1.0f - 1e-6f) {
      return compound_->getChildShape(0);
    }
  }
  return compound_.get();
}

void RigidBody::updateMass() {
  btVector3 inertia(0, 0, 0);
  if (isKinematic) {
    body_->setMassProps(0.0f, inertia);
  } else {
    // Without parts the inertia stays zero, which Bullet treats as a body that cannot be turned.
    // Inertia comes from the shape in use, so it must be computed again whenever shape or mass
    // changes.
    if (!parts_.empty()) body_->getCollisionShape()->calculateLocalInertia(mass, inertia);
    body_->setMassProps(mass, inertia);
  }
  body_->updateInertiaTensor();
}

void RigidBody::applyContinuousCollision() {
  const btCollisionShape* shape = body_->getCollisionShape();
  bool sweeps = continuousCollision && !parts_.empty() && shape->isConvex();
  // A box 0.1 m at its thinnest gives 0.05 m, so with steps of 0.02 s it is swept once it moves
  // faster than 2.5 m/s. Zero in both lengths switches the sweep off.
  float radius = sweeps ? physics_detail::halfThinnestExtent(*shape) : 0.0f;
  body_->setCcdMotionThreshold(radius);
  body_->setCcdSweptSphereRadius(radius);
  if (!continuousCollision || parts_.empty() || sweeps || ccdWarned_) return;
  // Shape changes call this method repeatedly; the flag limits the log to one line per component.
  ccdWarned_ = true;
  logLine("physics", "\"" + object().name() + "\": RigidBody continuousCollision needs one collider on the body's "
                     "origin; its shape is a compound, which Bullet does not sweep");
}

void RigidBody::setContinuousCollision(bool on) {
  continuousCollision = on;
  if (inWorld()) applyContinuousCollision();
}

float RigidBody::ccdMotionThreshold() const { return inWorld() ? body_->getCcdMotionThreshold() : 0.0f; }

float RigidBody::ccdSweptSphereRadius() const { return inWorld() ? body_->getCcdSweptSphereRadius() : 0.0f; }

// Out of the world only the field changes, and create() applies it later. In the world, the pose
// is read afresh from the transform, and velocities are cleared in both directions.
void RigidBody::setKinematic(bool kinematic) {
  if (kinematic == isKinematic) return;
  isKinematic = kinematic;
  if (!inWorld()) return;
  removeFromWorld();
  pullPose();
  applyMotionType();
  addToWorld();
  // pullPose skips this for a kinematic body, so it is done here for both kinds.
  noteStepStart();
}

void RigidBody::setUseGravity(bool use) {
  useGravity = use;
  if (!inWorld()) return;
  int flags = body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  bool pulled = use && !isKinematic;
  // The flag stops Bullet from overwriting this body's gravity with the world's when the body is
  // added or the world's gravity changes.
  body_->setFlags(pulled ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
  body_->setGravity(pulled ? toBullet(world_->gravity()) : btVector3(0, 0, 0));
  if (!isKinematic) body_->activate(true);
}

void RigidBody::setMass(float kilograms) {
  // Rejects zero, negative and NaN before the field is touched. A kinematic body stores the value
  // but keeps zero mass in Bullet until it turns dynamic.
  if (!(kilograms > 0.0f)) {
    throw std::invalid_argument("RigidBody of \"" + object().name() +
                                "\": mass must be positive, got " + std::to_string(kilograms));
  }
  mass = kilograms;
  if (inWorld()) updateMass();
}

glm::vec3 RigidBody::velocity() const {
  return inWorld() ? toGlm(body_->getLinearVelocity()) : glm::vec3(0.0f);
}

void RigidBody::setVelocity(glm::vec3 metresPerSecond) {
  if (!inWorld() || isKinematic) return;
  body_->setLinearVelocity(toBullet(metresPerSecond));
  body_->activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
  return inWorld() ? toGlm(body_->getAngularVelocity()) : glm::vec3(0.0f);
}

void RigidBody::setAngularVelocity(glm::vec3 radiansPerSecond) {
  if (!inWorld() || isKinematic) return;
  body_->setAngularVelocity(toBullet(radiansPerSecond));
  body_->activate(true);
}

void RigidBody::addForce(glm::vec3 force, ForceMode mode) {
  if (!inWorld() || isKinematic) return;
  btVector3 f = toBullet(force);
  // For a 2 kg body, a value of 6 adds 0.06 m/s over one 0.02 s step as Force, 3 m/s at once as
  // Impulse, and 6 m/s at once as VelocityChange.
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(f);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      body_->setLinearVelocity(body_->getLinearVelocity() + f);
      break;
  }
  body_->activate(true);
}

void RigidBody::addForceAtPosition(glm::vec3 force, glm::vec3 point, ForceMode mode) {
  if (!inWorld() || isKinematic) return;
  btVector3 f = toBullet(force);
  // Bullet expects the point relative to the centre of mass, along world axes.
  btVector3 arm = toBullet(point) - body_->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      body_->applyForce(f, arm);
      break;
    case ForceMode::Impulse:
      body_->applyImpulse(f, arm);
      break;
    // The impulse that changes the centre's velocity by `force`, applied at the point.
    case ForceMode::VelocityChange:
      body_->applyImpulse(f * mass, arm);
      break;
  }
  body_->activate(true);
}

bool RigidBody::isSleeping() const {
  return inWorld() && body_->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::sleep() {
  if (!inWorld() || isKinematic) return;
  // Cleared so that the body does not resume its old motion when it wakes.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::wakeUp() {
  if (inWorld() && !isKinematic) body_->activate(true);
}

void RigidBody::pullPose() {
  btTransform pose = bodyPose();
  body_->setWorldTransform(pose);
  // A kinematic body keeps its old interpolation pose, since Bullet gets its velocity from the
  // difference between that and the new pose.
  if (!isKinematic) {
    // A teleport: no sweep across it, and the body wakes where it landed.
    body_->setInterpolationWorldTransform(pose);
    body_->activate(true);
    noteStepStart();
  }
  seenVersion_ = transform().worldVersion();
}

void RigidBody::pushPose() {
  setObjectPose(body_->getWorldTransform());
  // Recorded after the write; otherwise objectMoved() would take the body's own result for a move
  // made by code. The parts are noted for the same reason.
  seenVersion_ = transform().worldVersion();
  notePartPoses();
}

void RigidBody::refreshParts() {
  bool moved = false;
  std::vector<Collider*> rescaled;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    Collider& part = *parts_[i];
    if (!part.objectMoved()) continue;
    if (part.shapeScale() != part.builtScale_) {
      // Put off until after the loop, because refreshing a collider can change parts_ while it is
      // being walked.
      rescaled.push_back(&part);
      continue;
    }
    // The false skips recomputing the compound's bounds for each part; they are recomputed once
    // after the loop.
    compound_->updateChildTransform(static_cast<int>(i), partPose(part), false);
    part.noteObjectPose();
    moved = true;
  }
  // A lone part moving off or onto the body's origin switches between compound and plain shape,
  // which needs the full update; otherwise new bounds are enough.
  if (moved && chosenShape() != body_->getCollisionShape()) {
    shapeChanged();
  } else if (moved) {
    compound_->recalculateLocalAabb();
    world_->bullet().updateSingleAabb(body_.get());
  }
  for (Collider* c : rescaled) c->refresh();
}

void RigidBody::notePartPoses() {
  for (Collider* part : parts_) part->noteObjectPose();
}

bool RigidBody::objectMoved() const { return transform().worldVersion() != seenVersion_; }

}  // namespace engine
