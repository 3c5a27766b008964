#pragma once
// The character mover: an upright capsule that code moves by a displacement, colliding with and
// sliding along solid colliders (never triggers), stepping up small ledges and refusing slopes
// steeper than its limit. Built on Bullet's convex sweep tests.
//
// Sweeps use the capsule grown by skinWidth, so the mover keeps that gap from what it touches
// (its capsule floats skinWidth above the floor). A move first pushes the grown capsule out of
// anything it overlaps, then runs three passes, each a collide-and-slide of up to four sweeps:
// up (the step offset, or the upward part of the displacement), sideways (the horizontal part)
// and down (the downward part plus the step offset taken on the way up). Ground is a surface
// within the slope limit; landing on the lip of a step while stepping counts too (a short ray
// past the touch point tells a lip from a steep slope). When stepping ends on steep ground the
// move is redone without the step, so the step offset never climbs slopes.
// The mover is a kinematic collision object of its own: it enters triggers and dynamic bodies
// bump into it, but it pushes nothing itself (contacts() lists the bodies it touched). It stays
// upright whatever its object's rotation and ignores its object's scale.

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

/// A rigid body the mover ran into during its last move.
struct MoverContact {
  RigidBody* body = nullptr;      ///< the body touched
  Collider* collider = nullptr;   ///< which of its colliders
  glm::vec3 point{0.0f};          ///< world point of the touch, metres
  glm::vec3 normal{0.0f};         ///< unit surface normal there, facing the mover
  glm::vec3 moveDirection{0.0f};  ///< unit direction the mover was going
  float moveLength = 0.0f;        ///< metres it still meant to go in that sweep
};

/// A capsule moved by code with collide-and-slide. Needs a PhysicsWorld in the engine.
class CharacterMover : public Collider {
 public:
  static constexpr std::string_view kTypeName = "CharacterMover";
  std::string_view typeName() const override { return kTypeName; }

  CharacterMover();
  ~CharacterMover() override;

  /// Bits of collisionFlags(): which sides touched something during the last move.
  enum CollisionFlag : unsigned { None = 0, Below = 1u << 0, Sides = 1u << 1, Above = 1u << 2 };

  float height = 2.0f;       ///< capsule height, caps included, metres (change with setHeight)
  float radius = 0.5f;       ///< capsule radius, metres
  float stepOffset = 0.3f;   ///< tallest ledge it steps onto, metres
  float slopeLimit = 45.0f;  ///< steepest ground it walks on, degrees from level
  float skinWidth = 0.08f;   ///< gap it keeps from what it touches, metres (it floats this high)

  /// Moves by `displacement` (world metres) with collide-and-slide; returns collisionFlags().
  /// Called by game code, usually once per update or physics step; does nothing while disabled.
  unsigned move(glm::vec3 displacement);
  /// True when it stood on walkable ground during its last move.
  bool isGrounded() const { return (flags_ & Below) != 0; }
  /// Below, Sides and Above bits for the last move.
  unsigned collisionFlags() const { return flags_; }
  /// The distance actually moved by the last move over the step's time (metres per second).
  glm::vec3 velocity() const { return velocity_; }
  /// Rigid bodies touched during the last move, once each, in the order they were met.
  const std::vector<MoverContact>& contacts() const { return contacts_; }
  /// Changes the capsule's height (metres, positive: else std::invalid_argument) keeping its bottom
  /// where it is. Growing is refused (false, nothing changes) when the taller capsule would not fit
  /// under what is above it. Moves the centre's y by half the change.
  bool setHeight(float newHeight);

  void checkFields(FieldChecks& checks) const override;

 protected:
  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;
  ShapePose shapePose() const override;
  glm::vec3 shapeScale() const override { return glm::vec3(1.0f); }
  bool movesItself() const override { return true; }
  void attached() override;

 private:
  friend class PhysicsWorld;
  friend class TriggerScan;

  struct Sweep;
  struct Attempt;
  enum class Pass { Up, Side, Down };

  glm::vec3 capsuleCentre() const;
  void placeAt(glm::vec3 capsuleCentre);
  void applyChangedFields();
  void recoverFromPenetration();
  Attempt attempt(glm::vec3 start, glm::vec3 displacement, float step);
  glm::vec3 slide(glm::vec3 from, glm::vec3 motion, Pass pass, Attempt& result);
  Sweep sweep(glm::vec3 from, glm::vec3 to) const;
  unsigned classify(glm::vec3 normal) const;
  bool onWalkableEdge(const Sweep& hit, glm::vec3 centre) const;
  void noteContact(const Sweep& hit, glm::vec3 direction, float length, Attempt& result) const;
  /// Called by the world when a collider leaves, so contacts() never holds a stale pointer.
  void forgetContactsWith(const Collider& collider);
  /// Called by the world before each step: follows a transform that code moved.
  void followTransform();

  unsigned flags_ = None;
  glm::vec3 velocity_{0.0f};
  std::vector<MoverContact> contacts_;
  float builtHeight_ = 0.0f;
  float builtRadius_ = 0.0f;
  glm::vec3 builtCenter_{0.0f};
  float builtSkin_ = 0.0f;
  glm::vec3 sweepFrom_{0.0f};
  std::unique_ptr<btCollisionShape> grownShape_;  // the capsule grown by skinWidth, for sweeps
  std::unique_ptr<btCollisionObject> probe_;      // holds the grown capsule for overlap tests
};

}  // namespace engine
