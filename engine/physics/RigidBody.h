#pragma once
// A rigid body: a Bullet body moved by the simulation (dynamic) or by its transform (kinematic).
//
// Its shape is a compound of the solid colliders on its object and on the objects below it (just
// that collider's shape when there is one, centred on the origin). A dynamic body writes its pose
// into its object's transform after each world step; when code moves the object between steps,
// the body is placed there (a teleport, velocity kept). A kinematic body follows its transform
// every step and pushes dynamic bodies out of its way. Its centre of mass is the object's origin
// moved by `centerOfMass` (so a chair whose origin is at its feet can still fall over); Bullet's
// body sits there and the parts are placed relative to it. Its inertia is its one shape's, or
// that of the compound's bounding box. Colliders join the nearest body above them when either
// is enabled; re-parenting later does not move them.
//
// Continuous collision detection is Bullet's CCD: a body whose step would carry it farther than
// its motion threshold is swept as a sphere of the swept-sphere radius along the way and stops
// where the sphere meets something solid, so a small fast body (an arrow) never passes through a
// thin wall. Both lengths come from the shape: half its thinnest extent, the radius of the sphere
// that fits inside it. Bullet sweeps only a body whose shape is convex: one collider on the
// body's origin (a compound gets a log line and no sweep).

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;
class btTransform;

namespace engine {

class Collider;
class FieldChecks;
class PhysicsWorld;

/// How a force passed to RigidBody::addForce acts.
enum class ForceMode {
  Force,           ///< newtons, acting through the next physics step
  Impulse,         ///< newton-seconds, at once
  VelocityChange,  ///< metres per second added at once, whatever the mass
};

/// A body the physics world moves. Needs a PhysicsWorld (onEnable throws std::logic_error).
class RigidBody : public Component {
 public:
  static constexpr std::string_view kTypeName = "RigidBody";
  std::string_view typeName() const override { return kTypeName; }

  float mass = 1.0f;          ///< kilograms; must be positive for a dynamic body
  bool isKinematic = false;   ///< moved by its transform, not by forces (switch with setKinematic)
  bool useGravity = true;     ///< pulled by the world's gravity (switch with setUseGravity)
  float drag = 0.0f;          ///< linear damping per second (0: none)
  float angularDrag = 0.05f;  ///< angular damping per second
  /// Centre of mass in the object's local space, metres (scaled with the object); set before the
  /// body enters the world.
  glm::vec3 centerOfMass{0.0f};
  /// Continuous collision detection (switch with setContinuousCollision); for small fast bodies.
  bool continuousCollision = false;

  RigidBody();
  ~RigidBody() override;

  /// True while the body is in the physics world.
  bool inWorld() const { return body_ != nullptr; }
  /// Switches between kinematic and dynamic at run time; a body turning dynamic starts at rest.
  void setKinematic(bool kinematic);
  /// Switches gravity for this body at run time.
  void setUseGravity(bool use);
  /// Changes the mass (kilograms, positive) at run time.
  void setMass(float kilograms);
  /// Switches continuous collision detection at run time.
  void setContinuousCollision(bool on);
  /// Bullet's CCD motion threshold in use: metres a step must exceed to be swept (0: no sweep).
  float ccdMotionThreshold() const;
  /// Bullet's CCD swept-sphere radius in use, metres (0: no sweep).
  float ccdSweptSphereRadius() const;

  /// Linear velocity, metres per second (for a kinematic body, how its transform moved last step).
  glm::vec3 velocity() const;
  /// Sets the linear velocity of a dynamic body and wakes it; ignored while kinematic.
  void setVelocity(glm::vec3 metresPerSecond);
  /// Angular velocity about world axes, radians per second.
  glm::vec3 angularVelocity() const;
  /// Sets the angular velocity of a dynamic body and wakes it; ignored while kinematic.
  void setAngularVelocity(glm::vec3 radiansPerSecond);

  /// Pushes the body at its centre of mass; wakes it. Ignored while kinematic or out of the world.
  void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  /// Pushes the body at a world point, which also makes it spin; wakes it.
  void addForceAtPosition(glm::vec3 force, glm::vec3 point, ForceMode mode = ForceMode::Force);

  /// True while the simulation has put the body to sleep (it rests and costs nothing).
  bool isSleeping() const;
  /// Puts the body to sleep now; it wakes when touched by something awake or pushed.
  void sleep();
  /// Wakes the body.
  void wakeUp();

  /// The colliders that make up the body's shape, in compound child order.
  const std::vector<Collider*>& parts() const { return parts_; }
  /// Records each field whose value is unusable; used by the scene registry and by onEnable.
  void checkFields(FieldChecks& checks) const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  friend class HingeJoint;
  friend class TriggerScan;

  void create();
  void destroyBody();
  void applyMotionType();
  void addToWorld();
  void removeFromWorld();
  void adoptColliders(SceneObject& object);
  void releaseColliders();
  void addPart(Collider& collider);
  void removePart(Collider& collider);
  /// Where a part sits in the body's compound.
  btTransform partPose(const Collider& part) const;
  void shapeChanged();
  /// The shape Bullet uses: the compound, or the only part when it sits on the body's origin.
  btCollisionShape* chosenShape() const;
  void updateMass();
  /// Sets Bullet's CCD lengths for the current shape, or clears them.
  void applyContinuousCollision();
  /// Bullet's pose of the body (at its centre of mass) for its object's pose, and back.
  btTransform bodyPose() const;
  void setObjectPose(const btTransform& body);
  /// Remembers the body's pose as the start of the next step's trigger sweep.
  void noteStepStart();
  /// Places the body at its object's pose (teleports and kinematic steps).
  void pullPose();
  /// Writes the body's pose into its object after a world step.
  void pushPose();
  /// Re-reads the poses of parts whose objects moved relative to the body.
  void refreshParts();
  void notePartPoses();
  bool objectMoved() const;

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> parts_;
  std::uint64_t seenVersion_ = 0;
  bool ccdWarned_ = false;
  glm::vec3 stepStartPosition_{0.0f};
  glm::quat stepStartRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
