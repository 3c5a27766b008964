#pragma once
// Clip events that call a component's operations by name: one table per component of its
// operation names and the members that run them.

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace brekka {

/// One operation a clip event can call: its name and the member that runs it.
template <class T>
using ClipOperation = std::pair<std::string_view, void (T::*)()>;

/// Runs the operation of `table` named `operation` on `component`; false when it names none.
/// Called from a component's onAnimationEvent.
template <class T, std::size_t N>
bool runClipOperation(T& component, std::string_view operation, const std::array<ClipOperation<T>, N>& table) {
  for (const auto& [name, member] : table) {
    if (name != operation) continue;
    (component.*member)();
    return true;
  }
  return false;
}

}  // namespace brekka
