#pragma once
// Colliders: the shapes objects collide and overlap with in the physics world.
//
// A collider on an object with a RigidBody, or below one, belongs to that body: its shape becomes
// a child of the body's compound shape, placed where the collider's object sits relative to the
// body. Trigger colliders of a body are the exception: they ride the body as collision objects of
// their own, so they never push anything. Every other collider is static: a collision object of
// its own that moves only when code moves its object (noticed at the next physics step through
// Transform::worldVersion, or at once with PhysicsWorld::syncTransforms).

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class FieldChecks;
class PhysicsWorld;
class RigidBody;

/// The base of the box, sphere, capsule and mesh colliders and of the character mover.
/// Needs a PhysicsWorld in the engine: without one, onEnable throws std::logic_error naming the
/// object.
class Collider : public Component {
 public:
  /// Shape centre in the object's local space, metres (scaled with the object).
  glm::vec3 center{0.0f};
  /// A trigger reports overlaps (enter, stay, exit) and blocks nothing.
  bool isTrigger = false;

  Collider();
  ~Collider() override;

  /// True while the collider takes part in the physics world (enabled, active, fields valid).
  bool inWorld() const { return mode_ != Mode::Off; }
  /// The rigid body this collider belongs to while in the world, or nullptr when it is static.
  RigidBody* attachedRigidBody() const { return body_; }
  /// Applies fields that code changed at run time (sizes, centre, isTrigger): rebuilds the shape.
  void refresh();
  /// Records each field whose value is unusable; used by the scene registry and by onEnable.
  virtual void checkFields(FieldChecks& checks) const = 0;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  /// Where the shape sits in the world: position (metres) and rotation.
  struct ShapePose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  /// Builds the Bullet shape for the current fields at `scale` (the object's world scale).
  virtual std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const = 0;
  /// Whether the shape may be part of a moving body (triangle meshes may not).
  virtual bool canMove() const { return true; }
  /// The shape's world pose: the object's pose with the scaled centre offset.
  virtual ShapePose shapePose() const;
  /// The scale the shape is built at; the character mover ignores its object's scale.
  virtual glm::vec3 shapeScale() const;
  /// True for the character mover, which is its own kinematic collision object.
  virtual bool movesItself() const { return false; }
  /// Called once the collider is in the world with a fresh shape.
  virtual void attached() {}

  PhysicsWorld* world() const { return world_; }
  btCollisionObject* collisionObject() const { return object_.get(); }
  btCollisionShape* shape() const { return shape_.get(); }
  /// Copies the shape pose into the collision object and its broadphase bounds.
  void placeCollisionObject();
  /// True when the object moved since the collider last copied its pose.
  bool objectMoved() const;
  /// Remembers the object's pose as copied.
  void noteObjectPose();

 private:
  friend class PhysicsWorld;
  friend class RigidBody;
  friend class TriggerScan;

  /// How the collider is in the world.
  enum class Mode {
    Off,     ///< not in the world
    Static,  ///< its own static collision object
    Part,    ///< a child shape of its body's compound
    Rider,   ///< a trigger of a body, its own collision object following its object
    Mover,   ///< the character mover's own kinematic capsule
  };

  void attach(RigidBody* body);
  void detach();
  void makeOwnObject(Mode mode);
  /// Follows a moved object; false when the object's scale changed and the shape needs a rebuild.
  bool followObject();
  /// Parts and riders of a body and the mover count as the moving side of a trigger pair.
  bool movingKind() const {
    return mode_ == Mode::Part || mode_ == Mode::Rider || mode_ == Mode::Mover;
  }

  PhysicsWorld* world_ = nullptr;
  std::uint64_t id_ = 0;
  Mode mode_ = Mode::Off;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;
  RigidBody* body_ = nullptr;
  int childIndex_ = -1;
  std::uint64_t seenVersion_ = 0;
  glm::vec3 builtScale_{1.0f};
};

}  // namespace engine
