/*
 * Keeps int and string preferences in one map and counts the changes made to it. Both setters go
 * through store() and both getters through find(), so the rules on kinds and on what counts as a
 * change each sit in one place. The revision moves only when the content does, so comparing two
 * revisions tells whether anything changed between them.
 */
#include "engine/prefs/MemoryPreferences.h"

#include <utility>

namespace engine {

MemoryPreferences::MemoryPreferences(Entries entries) : entries_(std::move(entries)) {}

int32_t MemoryPreferences::getInt(std::string_view key, int32_t defaultValue) const {
  const auto* value = find<int32_t>(key);
  return value ? *value : defaultValue;
}

void MemoryPreferences::setInt(std::string_view key, int32_t value) { store(key, Value(value)); }

std::string MemoryPreferences::getString(std::string_view key, std::string_view defaultValue) const {
  const auto* value = find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void MemoryPreferences::setString(std::string_view key, std::string_view value) {
  // The kind is named because a string_view does not convert to std::string implicitly.
  store(key, Value(std::in_place_type<std::string>, value));
}

bool MemoryPreferences::hasKey(std::string_view key) const { return entries_.contains(key); }

void MemoryPreferences::deleteKey(std::string_view key) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    return;
  }
  entries_.erase(found);
  ++revision_;
}

void MemoryPreferences::deleteAll() {
  if (entries_.empty()) {
    return;
  }
  entries_.clear();
  // Clearing five keys counts as one change, not five.
  ++revision_;
}

void MemoryPreferences::flush() {}

const MemoryPreferences::Entries& MemoryPreferences::entries() const { return entries_; }

uint64_t MemoryPreferences::revision() const { return revision_; }

template <typename T>
const T* MemoryPreferences::find(std::string_view key) const {
  const auto found = entries_.find(key);
  // get_if gives nullptr for the other kind, so the getters fall back to the default just as for
  // an absent key.
  return found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
}

void MemoryPreferences::store(std::string_view key, Value value) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else if (found->second != value) {
    // Values of different kinds compare unequal, so storing 1 over "1" lands here and counts as a
    // change.
    found->second = std::move(value);
  } else {
    return;
  }
  ++revision_;
}

}  // namespace engine
