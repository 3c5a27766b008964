#pragma once
// Finds what overlaps each trigger after a world step (see TriggerTracker.h for the design).
// Module-internal.

#include <vector>

#include "engine/physics/TriggerTracker.h"

class btConvexShape;
class btTransform;

namespace engine {

class Collider;
class PhysicsWorld;
class RigidBody;

/// The trigger pairs of one step: contact tests per trigger, plus crossings by fast movers.
class TriggerScan {
 public:
  /// Every pair of the step that counts for trigger events, unsorted.
  static std::vector<TriggerPair> run(PhysicsWorld& world);
  /// Remembers where bodies and movers ended the step, where the next step's sweeps start.
  static void noteStepEnd(PhysicsWorld& world);
  /// Whether an overlap of `a` (a trigger) with `b` raises events.
  static bool counts(const PhysicsWorld& world, const Collider& a, const Collider& b);

 private:
  static void scanTrigger(PhysicsWorld& world, Collider& trigger, std::vector<TriggerPair>& out);
  static void sweepBodies(PhysicsWorld& world, std::vector<TriggerPair>& out);
  /// Sweeps the triggers riding a fast dynamic `body` from where it started the step.
  static void sweepRiders(PhysicsWorld& world, const RigidBody& body, const btTransform& from,
                          float distance, std::vector<TriggerPair>& out);
  static void sweepMovers(PhysicsWorld& world, std::vector<TriggerPair>& out);
  /// Adds the pairs of `moving` with the triggers its shape crossed between two poses.
  static void sweep(PhysicsWorld& world, const Collider& moving, const btConvexShape& shape,
                    const btTransform& from, const btTransform& to, std::vector<TriggerPair>& out);
  /// The pair of two colliders, lower id first.
  static TriggerPair pairOf(const Collider& a, const Collider& b);
};

}  // namespace engine
