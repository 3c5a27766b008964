#pragma once
/// Player preferences: 32-bit integers and strings kept by key across sessions.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A persistent map from case-sensitive key to one int or one string value.
///
/// Every key holds a single value of a single kind: setting an int on a key
/// that holds a string replaces the string, and the other way round. Reading a
/// key that is absent or holds the other kind gives the default. Keys and
/// strings are UTF-8. Not thread-safe: use a store from one thread.
class Preferences {
 public:
  virtual ~Preferences() = default;

  /// The int under key, or defaultValue when absent or a string.
  virtual int32_t getInt(std::string_view key, int32_t defaultValue = 0) const = 0;
  /// Stores an int under key, replacing any value there.
  virtual void setInt(std::string_view key, int32_t value) = 0;
  /// The string under key, or defaultValue when absent or an int.
  virtual std::string getString(std::string_view key, std::string_view defaultValue = "") const = 0;
  /// Stores a string under key, replacing any value there.
  virtual void setString(std::string_view key, std::string_view value) = 0;
  /// Whether key holds a value of either kind.
  virtual bool hasKey(std::string_view key) const = 0;
  /// Removes key; does nothing when it is absent.
  virtual void deleteKey(std::string_view key) = 0;
  /// Removes every key.
  virtual void deleteAll() = 0;
  /// Saves changes made since the last flush; called by the engine once per frame.
  virtual void flush() = 0;

 protected:
  Preferences() = default;
  Preferences(const Preferences&) = default;
  Preferences& operator=(const Preferences&) = default;
};

}  // namespace engine
