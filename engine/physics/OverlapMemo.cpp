/*
 * Decides when a remembered overlap answer still holds, stores new ones and drops stale ones. The
 * template in the header calls remembers, then remember on a miss, then stamps the entry; endStep
 * advances the clock those stamps are compared with.
 */
#include "engine/physics/OverlapMemo.h"

#include <iterator>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine {
namespace {

constexpr std::uint64_t kKeepSteps = 64;  // an answer not asked for in this many steps goes

btVector3 halfExtents(const btCollisionShape& shape) {
  btVector3 min;
  btVector3 max;
  shape.getAabb(btTransform::getIdentity(), min, max);
  return (max - min) * 0.5f;
}

bool samePose(const btTransform& x, const btTransform& y) {
  return x.getOrigin() == y.getOrigin() && x.getBasis()[0] == y.getBasis()[0] && x.getBasis()[1] == y.getBasis()[1] &&
         x.getBasis()[2] == y.getBasis()[2];
}

bool standsAsBefore(const OverlapSide& now, const OverlapSide& before, const btVector3& bounds) {
  // The old shape may be gone, so its address is compared but not followed; only the current shape
  // is read.
  return now.shape == before.shape && samePose(now.pose, before.pose) && halfExtents(*now.shape) == bounds;
}

}  // namespace

bool OverlapMemo::remembers(const Entry& entry, const OverlapSide& a, const OverlapSide& b) {
  // A used of 0 marks an entry the lookup has just made; overlap stamps step_ + 1, so an answered
  // one differs.
  return entry.used != 0 && standsAsBefore(a, entry.a, entry.boundsA) && standsAsBefore(b, entry.b, entry.boundsB);
}

void OverlapMemo::remember(Entry& entry, const OverlapSide& a, const OverlapSide& b, bool overlapping) {
  entry.a = a;
  entry.b = b;
  entry.boundsA = halfExtents(*a.shape);
  entry.boundsB = halfExtents(*b.shape);
  entry.overlapping = overlapping;
}

void OverlapMemo::endStep() {
  ++step_;
  if (step_ % kKeepSteps != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // At step 128 entries with used below 64 go; one stamped 64 stays until the sweep at 192.
    it = it->second.used + kKeepSteps < step_ ? entries_.erase(it) : std::next(it);
  }
}

}  // namespace engine
