#pragma once
// How the JSON tree orders an object's members: by key, as the library's objects are, with the
// last of a repeated key kept.

#include <algorithm>

namespace engine {

/// Orders the members in [begin, end) by the key `keyOf` gives each and keeps only the last of
/// members with equal keys; returns the end of the members kept. Used by JsonTree.
/// n log n key comparisons at most, n when the members are in order already (as most files
/// write them). The sort is stable, so the last of equal keys stays last.
template <typename Iterator, typename KeyOf>
Iterator orderMembersByKey(Iterator begin, Iterator end, KeyOf keyOf) {
  auto byKey = [&keyOf](const auto& a, const auto& b) { return keyOf(a) < keyOf(b); };
  if (!std::is_sorted(begin, end, byKey)) std::stable_sort(begin, end, byKey);
  auto out = begin;
  for (auto i = begin; i != end; ++i) {
    if (i + 1 != end && keyOf(*i) == keyOf(*(i + 1))) continue;
    *out++ = *i;
  }
  return out;
}

}  // namespace engine
