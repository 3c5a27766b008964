/*
 * Gives a collider component its Bullet shape and keeps it in step with the object. Enabling and
 * disabling go through the physics world; attach builds the shape and either hands it to a body or
 * wraps it in a collision object of its own, and detach undoes that. Both attach and followObject
 * note the transform's version once the pose is copied, so a collider that has not moved since is
 * skipped.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletObjects.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

using physics_detail::toBullet;

Collider::Collider() = default;

Collider::~Collider() {
  if (world_) world_->forget(*this);
}

void Collider::onEnable() {
  world_ = &PhysicsWorld::of(*this);
  world_->addCollider(*this);
}

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

void Collider::onDestroy() {
  if (world_) world_->colliderDestroyed(*this);
}

void Collider::refresh() {
  // Outside the world there is nothing to rebuild: attach reads the fields afresh.
  if (!world_ || !isActiveAndEnabled()) return;
  world_->removeCollider(*this);
  world_->addCollider(*this);
}

Collider::ShapePose Collider::shapePose() const {
  const Transform& t = transform();
  glm::quat rotation = t.rotation();
  // The centre is scaled before it is turned: (1, 0, 0) at scale 2, turned 90 degrees about y,
  // lands 2 metres along -z from the object.
  return {t.position() + rotation * (center * t.lossyScale()), rotation};
}

glm::vec3 Collider::shapeScale() const { return transform().lossyScale(); }

void Collider::attach(RigidBody* body) {
  builtScale_ = shapeScale();
  shape_ = makeShape(builtScale_);
  // Tested first, so a mover never becomes a part of a body above it and its body_ stays null.
  if (movesItself()) {
    makeOwnObject(Mode::Mover);
  } else if (body && !isTrigger) {
    mode_ = Mode::Part;
    body_ = body;
    body->addPart(*this);
  } else {
    body_ = body;
    makeOwnObject(body ? Mode::Rider : Mode::Static);
  }
  noteObjectPose();
  attached();
}

void Collider::makeOwnObject(Mode mode) {
  using namespace physics_detail;
  object_ = std::make_unique<btCollisionObject>();
  object_->setCollisionShape(shape_.get());
  object_->setUserPointer(this);
  object_->setUserIndex(kColliderOwner);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  int group = kStaticGroup;
  if (mode == Mode::Rider) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
  if (mode == Mode::Mover) {
    flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CHARACTER_OBJECT;
    group = kMoverGroup;
  }
  int mask = kObstacleMask;
  // A mover keeps its group and contact response even with isTrigger set.
  if (isTrigger && mode != Mode::Mover) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    group = kTriggerGroup;
    mask = kTriggerMask;
  }
  object_->setCollisionFlags(flags);
  ShapePose pose = shapePose();
  object_->setWorldTransform(toBullet(pose.position, pose.rotation));
  // Only this module moves these objects, and it refreshes their bounds when it does; asleep,
  // Bullet leaves them out of its per-step bounds update.
  object_->forceActivationState(ISLAND_SLEEPING);
  world_->bullet().addCollisionObject(object_.get(), group, mask);
  mode_ = mode;
}

void Collider::detach() {
  // The body lets go of the part, and the world of the object, before the shape they point to is
  // freed.
  if (mode_ == Mode::Part && body_) body_->removePart(*this);
  if (object_) {
    world_->bullet().removeCollisionObject(object_.get());
    object_.reset();
  }
  shape_.reset();
  mode_ = Mode::Off;
  body_ = nullptr;
  childIndex_ = -1;
}

void Collider::placeCollisionObject() {
  if (!object_) return;
  ShapePose pose = shapePose();
  object_->setWorldTransform(toBullet(pose.position, pose.rotation));
  world_->bullet().updateSingleAabb(object_.get());
}

bool Collider::objectMoved() const { return transform().worldVersion() != seenVersion_; }

void Collider::noteObjectPose() { seenVersion_ = transform().worldVersion(); }

bool Collider::followObject() {
  if (!objectMoved()) return true;
  // Leaves the version unnoted, so the collider still counts as moved until it is rebuilt at the
  // new scale.
  if (shapeScale() != builtScale_) return false;
  placeCollisionObject();
  noteObjectPose();
  return true;
}

}  // namespace engine
