#pragma once
// Trigger events: enter once, stay every physics step, exit once, for both objects of a pair.
//
// Design note. Bullet's own contact callbacks run in the middle of its step, where a handler that
// destroys or moves an object would pull the world from under it, and its manifolds drop pairs
// whose bodies sleep. So after each world step the world scans every trigger for what overlaps
// it (TriggerScan: a contact test per trigger, plus a sweep of fast bodies and movers so one that
// crosses a thin trigger within a step still counts, and of the triggers riding fast dynamic
// bodies, so such a trigger still meets what it crossed), giving this step's pairs as one sorted list
// of collider ids: each trigger's sorted set of occupants. A pair counts only when at least one
// side is a rigid body's collider or a character mover (by kind, not by mass); static against
// static never does. The tracker diffs the new list against the last: pairs only in the old list
// exit, pairs only in the new one enter, pairs in both stay. It then calls the hooks in a fixed
// order, outside Bullet: all exits, then enters, then stays, each in collider-id order, first on
// the lower id's object, then on the other's. The new list is already in place when the hooks
// run, so a handler may destroy, deactivate, move or create anything.
//
// A collider that leaves the world (disabled, deactivated or destroyed) is simply missing from
// the next scan, so its partner gets the exit in the next step. A destroyed one cannot wait if the
// frame ends first, because its object is freed then: its pairs are marked at onDestroy and ended
// in the world's late pass of that frame (flushDestroyed), or dropped silently before the next frame
// if it was destroyed even later (a scene load). A sleeping body is scanned like any other, so it never drops out.

#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;

/// One overlap between a trigger and another collider: ids (lower first) and their objects.
struct TriggerPair {
  std::uint64_t first = 0;
  std::uint64_t second = 0;
  SceneObject* firstObject = nullptr;
  SceneObject* secondObject = nullptr;
  bool destroyed = false;  ///< a side's collider was destroyed; the pair ends before the frame does

  bool operator<(const TriggerPair& other) const {
    return first != other.first ? first < other.first : second < other.second;
  }
  bool sameColliders(const TriggerPair& other) const {
    return first == other.first && second == other.second;
  }
};

/// Remembers the last step's trigger pairs and raises the events of each new step.
class TriggerTracker {
 public:
  /// Replaces the pairs with this step's (any order, duplicates allowed) and raises the events.
  void step(std::vector<TriggerPair> overlaps);
  /// Marks the pairs of a collider being destroyed.
  void colliderDestroyed(std::uint64_t id);
  /// Raises the exits of pairs marked destroyed and forgets them.
  void flushDestroyed();
  /// Forgets pairs marked destroyed without raising anything (their objects are gone).
  void dropDestroyed();
  /// True when the two colliders overlapped in the last step.
  bool overlapped(std::uint64_t a, std::uint64_t b) const;
  /// The last step's pairs, sorted by ids.
  const std::vector<TriggerPair>& pairs() const { return pairs_; }

 private:
  enum class Event { Enter, Stay, Exit };
  static void raise(const TriggerPair& pair, Event event);
  static void deliver(SceneObject& to, SceneObject& other, Event event);

  std::vector<TriggerPair> pairs_;
};

}  // namespace engine
