#pragma once
/// Preferences held in memory only: for tests, and as the values behind a file store.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/Preferences.h"

namespace engine {

/// Preferences kept in one map of key to int-or-string; nothing is saved.
class MemoryPreferences final : public Preferences {
 public:
  /// One stored value: an int or a string.
  using Value = std::variant<int32_t, std::string>;
  /// Every key with its value, sorted by key.
  using Entries = std::map<std::string, Value, std::less<>>;

  /// An empty store.
  MemoryPreferences() = default;
  /// A store holding entries, at revision 0.
  explicit MemoryPreferences(Entries entries);

  /// The int under key, or defaultValue when absent or a string.
  int32_t getInt(std::string_view key, int32_t defaultValue = 0) const override;
  /// Stores an int under key, replacing any value there.
  void setInt(std::string_view key, int32_t value) override;
  /// The string under key, or defaultValue when absent or an int.
  std::string getString(std::string_view key, std::string_view defaultValue = "") const override;
  /// Stores a string under key, replacing any value there.
  void setString(std::string_view key, std::string_view value) override;
  /// Whether key holds a value of either kind.
  bool hasKey(std::string_view key) const override;
  /// Removes key; does nothing when it is absent.
  void deleteKey(std::string_view key) override;
  /// Removes every key.
  void deleteAll() override;
  /// Does nothing: there is nowhere to save to.
  void flush() override;

  /// Every key with its value.
  const Entries& entries() const;
  /// Counts changes; setting a key to the value it already holds is not a change.
  uint64_t revision() const;

 private:
  template <typename T>
  const T* find(std::string_view key) const;
  void store(std::string_view key, Value value);

  Entries entries_;
  uint64_t revision_ = 0;
};

}  // namespace engine
