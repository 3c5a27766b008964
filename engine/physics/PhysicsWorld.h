#pragma once
// The physics world: the engine module that owns the Bullet dynamics world.
//
// Each fixed step (0.02 s) it copies moved transforms into Bullet, runs exactly one Bullet step of
// 0.02 s (no substeps, no interpolation, so the same inputs give the same results), writes the
// dynamic bodies' poses back into their transforms, and raises trigger events (TriggerTracker).
// Components find it with engine().system<PhysicsWorld>(); a collider, body or mover enabled in
// an engine without one throws std::logic_error naming its object (a set-up fault, not content).
// Casts see the world as of the last step or the last syncTransforms().

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerTracker.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class CharacterMover;
class OverlapMemo;
class Collider;
class Component;
class HingeJoint;
class RigidBody;
class SceneObject;

/// The engine's physics module. Add it with engine.addSystem<PhysicsWorld>() before any collider.
class PhysicsWorld : public System {
 public:
  /// Casts reach at most this far, metres; longer or infinite distances are cut to it.
  static constexpr float kMaxCastDistance = 1000.0f;

  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  /// The physics world of a component's engine; throws std::logic_error naming the object if none.
  static PhysicsWorld& of(const Component& component);

  /// Gravity for bodies that use it, metres per second squared; (0, -9.81, 0) unless set.
  glm::vec3 gravity() const { return gravity_; }
  void setGravity(glm::vec3 gravity);
  /// Whether casts hit triggers when they do not say (QueryTriggers::UseWorldDefault); on by
  /// default.
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  /// The nearest collider along a ray from `origin` in `direction` (any length) within
  /// `maxDistance` metres, on a layer in `layers`; nothing for a zero direction.
  std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction,
                                    float maxDistance = kMaxCastDistance,
                                    LayerMask layers = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::UseWorldDefault) const;
  /// Every collider along the ray (the nearest hit of each), nearest first.
  std::vector<RaycastHit> raycastAll(glm::vec3 origin, glm::vec3 direction,
                                     float maxDistance = kMaxCastDistance,
                                     LayerMask layers = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::UseWorldDefault) const;
  /// The nearest collider on the segment from `start` to `end`.
  std::optional<RaycastHit> linecast(glm::vec3 start, glm::vec3 end, LayerMask layers = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::UseWorldDefault) const;

  /// Switches collisions (and trigger events) between two colliders off, or on again. Where a
  /// collider is part of a body, the world step ignores the whole body against the other one.
  void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
  /// True while collisions between the two colliders are switched off.
  bool collisionIgnored(const Collider& a, const Collider& b) const;

  /// Copies transforms that code moved into the world now, so casts see them before the next step.
  void syncTransforms();
  /// Physics steps run so far.
  std::uint64_t stepCount() const { return steps_; }

  /// Engine use: one world step and its trigger events.
  void fixedStep(Engine& engine) override;
  /// Engine use: ends the overlaps of colliders destroyed this frame, before they are freed.
  void lateUpdate(Engine& engine) override;
  /// Engine use: forgets overlaps of colliders destroyed after the last late pass (at the end of
  /// the frame, a scene load among them), whose objects are freed by now.
  void beginFrame(Engine& engine) override;

 private:
  friend class Collider;
  friend class RigidBody;
  friend class CharacterMover;
  friend class HingeJoint;
  friend class TriggerScan;
  struct Bullet;

  btDiscreteDynamicsWorld& bullet() const;
  std::uint64_t idFor(Collider& collider);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void colliderDestroyed(Collider& collider);
  void forget(Collider& collider);
  void addBody(RigidBody& body);
  void removeBody(RigidBody& body);
  void addJoint(HingeJoint& joint);
  void removeJoint(HingeJoint& joint);
  /// Takes out the constraints that hold `body`, before its Bullet body goes.
  void releaseJointsOn(const RigidBody& body);
  void listCollider(Collider& collider);
  void unlistCollider(Collider& collider);
  RigidBody* bodyFor(const SceneObject& object) const;
  void syncStatics();
  void syncAfterStep();
  void followRiders();
  /// True when any part of `a`'s collision object is ignored against any part of `b`'s.
  bool objectsIgnored(const btCollisionObject* a, const btCollisionObject* b) const;
  void refilterPair(Collider& a, Collider& b);
  bool hitsTriggers(QueryTriggers triggers) const;

  std::unique_ptr<Bullet> bullet_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  std::uint64_t steps_ = 0;
  std::uint64_t nextId_ = 0;
  std::vector<Collider*> statics_;
  std::vector<Collider*> riders_;
  std::vector<Collider*> triggerColliders_;
  std::vector<CharacterMover*> movers_;
  std::vector<RigidBody*> bodies_;
  std::vector<HingeJoint*> joints_;
  std::set<std::pair<std::uint64_t, std::uint64_t>> ignored_;
  TriggerTracker tracker_;
  std::unique_ptr<OverlapMemo> overlapMemo_;
};

}  // namespace engine
