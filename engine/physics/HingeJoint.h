#pragma once
// A hinge joint: a Bullet hinge constraint that lets its object's rigid body turn about one axis
// through one point, held to the world or to another rigid body.
//
// The constraint exists while the joint is enabled and its body, and the connected body when one
// is set, are in the physics world: it is made as the last of them enters and goes, before
// Bullet's body does, as soon as one of them leaves (disabled, destroyed, its object switched
// off). Its frames come from the bodies' poses at that moment, so the hinge angle is zero there
// and the limits count from that pose; the fields are read then too, so change them while the
// joint is disabled. A joint whose connected body goes waits for it rather than holding its body
// to the world. A kinematic body stays where its transform puts it; switched dynamic
// (RigidBody::setKinematic) it hangs on the joint. The bodies it lets go of wake up, so a plank
// asleep on its nail falls once the nail goes.

#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class btHingeConstraint;
class btTransform;

namespace engine {

class FieldChecks;
class PhysicsWorld;
class RigidBody;

/// Ties the RigidBody on its object to the world, or to `connectedBody`, about one axis. Needs a
/// PhysicsWorld (onEnable throws std::logic_error); a joint with bad fields or no RigidBody on its
/// object is left out of the world with a log line naming the object.
class HingeJoint : public Component {
 public:
  static constexpr std::string_view kTypeName = "HingeJoint";
  std::string_view typeName() const override { return kTypeName; }

  /// The pivot in the object's local space, metres (scaled with the object).
  glm::vec3 anchor{0.0f};
  /// The hinge axis in the object's local space; any length but zero.
  glm::vec3 axis{0.0f, 0.0f, 1.0f};
  /// The body the hinge holds on to; unset holds it to the world.
  Ref<RigidBody> connectedBody;
  /// Keeps the turn between lowerLimit and upperLimit.
  bool useLimits = false;
  /// Degrees about the axis from the pose at creation, signed as a rotation about `axis` is
  /// (about z, a positive turn takes x toward y); -180 to 180 and no more than upperLimit.
  float lowerLimit = 0.0f;
  /// Degrees about the axis from the pose at creation, -180 to 180.
  float upperLimit = 0.0f;

  HingeJoint();
  ~HingeJoint() override;

  /// True while the constraint is in the physics world.
  bool connected() const { return constraint_ != nullptr; }
  /// The body's turn about the axis since the constraint was made, degrees; 0 while unconnected.
  float angle() const;
  /// Records each field whose value is unusable; used by the scene registry and by onEnable.
  void checkFields(FieldChecks& checks) const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;

  /// Makes the constraint once every body it needs is in the world; does nothing otherwise.
  void connect();
  /// Takes the constraint out of the world and wakes the bodies it held.
  void disconnect();
  /// True while the constraint holds `body`.
  bool holds(const RigidBody& body) const;
  /// The hinge frame in `body`'s Bullet body (the joint's own): origin at the anchor, z along
  /// the axis.
  btTransform ownFrame(const RigidBody& body) const;
  void applyLimits();

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btHingeConstraint> constraint_;
  bool toBody_ = false;  // connectedBody was set when the joint entered the world
};

}  // namespace engine
