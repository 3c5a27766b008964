#include "engine/physics/HingeJoint.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

using physics_detail::toBullet;

namespace {

// The share of the pivot's drift the solver corrects each step. Bullet's default (0.2) lets a
// 2 m plank swinging on its nail pull away by more than a centimetre; a nail holds tighter.
constexpr btScalar kPivotCorrection = 0.8f;

}  // namespace

HingeJoint::HingeJoint() = default;

HingeJoint::~HingeJoint() {
  // Only reached in the world at engine shutdown; a body freed earlier took the constraint out.
  if (world_) world_->removeJoint(*this);
}

void HingeJoint::checkFields(FieldChecks& checks) const {
  float length = glm::length(axis);
  if (!(length > 1e-6f && std::isfinite(length))) checks.fail("axis", "a non-zero direction");
  if (!useLimits) return;
  if (!(lowerLimit >= -180.0f && lowerLimit <= upperLimit))
    checks.fail("lowerLimit", "degrees from -180 up to upperLimit");
  if (!(upperLimit <= 180.0f && upperLimit >= -180.0f))
    checks.fail("upperLimit", "degrees from -180 to 180");
}

void HingeJoint::onEnable() {
  world_ = &PhysicsWorld::of(*this);
  toBody_ = connectedBody != nullptr;
  world_->addJoint(*this);
}

void HingeJoint::onDisable() {
  if (world_) world_->removeJoint(*this);
}

float HingeJoint::angle() const {
  return constraint_ ? glm::degrees(static_cast<float>(constraint_->getHingeAngle())) : 0.0f;
}

void HingeJoint::connect() {
  if (constraint_) return;
  RigidBody* body = object().getComponent<RigidBody>();
  RigidBody* other = connectedBody;
  if (!body || !body->inWorld()) return;
  if (toBody_ && (!other || !other->inWorld())) return;
  btRigidBody& own = *body->body_;
  btTransform frame = ownFrame(*body);
  if (toBody_) {
    btRigidBody& held = *other->body_;
    // The connected body's frame where the own frame stands now: the hinge angle starts at zero.
    btTransform heldFrame =
        held.getCenterOfMassTransform().inverse() * own.getCenterOfMassTransform() * frame;
    constraint_ = std::make_unique<btHingeConstraint>(own, held, frame, heldFrame);
  } else {
    constraint_ = std::make_unique<btHingeConstraint>(own, frame);
  }
  constraint_->setParam(BT_CONSTRAINT_ERP, kPivotCorrection);
  applyLimits();
  // The two bodies of a hinge overlap at the pivot; they must not push each other apart.
  world_->bullet().addConstraint(constraint_.get(), true);
  body->wakeUp();
  if (other) other->wakeUp();
}

void HingeJoint::disconnect() {
  if (!constraint_) return;
  world_->bullet().removeConstraint(constraint_.get());
  auto wake = [](btRigidBody& b) {
    if (!b.isStaticOrKinematicObject()) b.activate(true);
  };
  wake(constraint_->getRigidBodyA());
  wake(constraint_->getRigidBodyB());
  constraint_.reset();
}

bool HingeJoint::holds(const RigidBody& body) const {
  if (!constraint_ || !body.inWorld()) return false;
  const btRigidBody* b = body.body_.get();
  return &constraint_->getRigidBodyA() == b || &constraint_->getRigidBodyB() == b;
}

btTransform HingeJoint::ownFrame(const RigidBody& body) const {
  // The Bullet body sits at the centre of mass, turned as the object is.
  glm::vec3 scale = transform().lossyScale();
  btVector3 z = toBullet(glm::normalize(axis));
  btVector3 x;
  btVector3 y;
  btPlaneSpace1(z, x, y);
  btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
  return btTransform(basis, toBullet((anchor - body.centerOfMass) * scale));
}

void HingeJoint::applyLimits() {
  if (!useLimits) return;
  constraint_->setLimit(glm::radians(lowerLimit), glm::radians(upperLimit));
}

}  // namespace engine
