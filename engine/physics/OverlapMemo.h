#pragma once
// Remembers the overlap tests of the trigger scan. A test is a pure function of two shapes and
// their poses, and most pairs of a house stand still from step to step (volumes round furniture
// at rest), so a pair asked again with both shapes unchanged and where they were gets the
// answer it had, without running GJK again. Module-internal.

#include <cstdint>
#include <unordered_map>
#include <utility>

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace engine {

/// One side of a test: the collider's id, its shape and the shape's world pose.
struct OverlapSide {
  std::uint64_t id;
  const btCollisionShape* shape;
  btTransform pose;
};

/// Overlap answers of the last steps, by pair of collider ids.
class OverlapMemo {
 public:
  /// Whether `a` and `b` overlap: remembered when both stand as they stood when last asked
  /// (the same shapes, of the same bounds, at the same poses), else `test()`, remembered.
  /// `test` is any callable returning bool; taken as a template so the per-step scan makes no
  /// function object on the heap.
  template <typename Test>
  bool overlap(const OverlapSide& a, const OverlapSide& b, Test&& test) {
    Entry& entry = entries_[{a.id, b.id}];
    if (!remembers(entry, a, b)) remember(entry, a, b, test());
    entry.used = step_ + 1;
    return entry.overlapping;
  }
  /// Ends a step; answers not asked for in a while are dropped.
  void endStep();
  /// Answers held, for tests.
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    OverlapSide a;
    OverlapSide b;
    btVector3 boundsA;  // local half extents, so a rebuilt shape at the same address is told apart
    btVector3 boundsB;
    bool overlapping = false;
    std::uint64_t used = 0;
  };
  static bool remembers(const Entry& entry, const OverlapSide& a, const OverlapSide& b);
  static void remember(Entry& entry, const OverlapSide& a, const OverlapSide& b, bool overlapping);

  struct PairHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const {
      return static_cast<std::size_t>(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
    }
  };

  std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, Entry, PairHash> entries_;
  std::uint64_t step_ = 0;
};

}  // namespace engine
