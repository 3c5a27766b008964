/*
 * Turns successive overlap lists into trigger hooks by comparing each with the one kept in pairs_.
 * That list stays sorted and free of duplicates, which the set operations and the binary search
 * need. Hooks run from local copies, so they may mark pairs without disturbing the loop that
 * called them. Raising an event dereferences both objects, so marked pairs must be flushed while
 * those still exist.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <iterator>

#include "engine/core/SceneObject.h"

namespace engine {

void TriggerTracker::step(std::vector<TriggerPair> overlaps) {
  std::sort(overlaps.begin(), overlaps.end());
  overlaps.erase(
      std::unique(overlaps.begin(), overlaps.end(),
                  [](const TriggerPair& a, const TriggerPair& b) { return a.sameColliders(b); }),
      overlaps.end());
  std::vector<TriggerPair> exits;
  std::vector<TriggerPair> enters;
  std::vector<TriggerPair> stays;
  // With 1-2 and 1-3 before and 1-3 and 2-4 now, 1-2 exits, 2-4 enters and 1-3 stays.
  std::set_difference(pairs_.begin(), pairs_.end(), overlaps.begin(), overlaps.end(),
                      std::back_inserter(exits));
  std::set_difference(overlaps.begin(), overlaps.end(), pairs_.begin(), pairs_.end(),
                      std::back_inserter(enters));
  std::set_intersection(overlaps.begin(), overlaps.end(), pairs_.begin(), pairs_.end(),
                        std::back_inserter(stays));
  // In place before any hook runs: a handler that destroys a collider marks the new pairs.
  pairs_ = std::move(overlaps);
  for (const TriggerPair& p : exits) raise(p, Event::Exit);
  for (const TriggerPair& p : enters) raise(p, Event::Enter);
  for (const TriggerPair& p : stays) raise(p, Event::Stay);
}

void TriggerTracker::colliderDestroyed(std::uint64_t id) {
  for (TriggerPair& p : pairs_) {
    if (p.first == id || p.second == id) p.destroyed = true;
  }
}

void TriggerTracker::flushDestroyed() {
  // An exit handler may destroy more; repeat until no marked pair is left.
  for (;;) {
    // Stable, so the kept pairs remain sorted for overlapped() and the exits run in id order.
    auto marked = std::stable_partition(pairs_.begin(), pairs_.end(),
                                        [](const TriggerPair& p) { return !p.destroyed; });
    if (marked == pairs_.end()) return;
    std::vector<TriggerPair> ending(marked, pairs_.end());
    // Removed before the hooks run, so each pair exits once and new marks fall on the pairs left.
    pairs_.erase(marked, pairs_.end());
    for (const TriggerPair& p : ending) raise(p, Event::Exit);
  }
}

void TriggerTracker::dropDestroyed() {
  std::erase_if(pairs_, [](const TriggerPair& p) { return p.destroyed; });
}

bool TriggerTracker::overlapped(std::uint64_t a, std::uint64_t b) const {
  // The ordering compares ids alone, so the key needs no objects.
  TriggerPair key{std::min(a, b), std::max(a, b)};
  return std::binary_search(pairs_.begin(), pairs_.end(), key);
}

void TriggerTracker::raise(const TriggerPair& pair, Event event) {
  deliver(*pair.firstObject, *pair.secondObject, event);
  deliver(*pair.secondObject, *pair.firstObject, event);
}

void TriggerTracker::deliver(SceneObject& to, SceneObject& other, Event event) {
  // Hooks may add components; those wait for the next event.
  std::size_t count = to.components().size();
  for (std::size_t i = 0; i < count; ++i) {
    Component& c = *to.components()[i];
    // Asked just before each call, so a component that an earlier hook disabled is skipped.
    if (!c.isActiveAndEnabled()) continue;
    switch (event) {
      case Event::Enter:
        c.onTriggerEnter(other);
        break;
      case Event::Stay:
        c.onTriggerStay(other);
        break;
      case Event::Exit:
        c.onTriggerExit(other);
        break;
    }
  }
}

}  // namespace engine
