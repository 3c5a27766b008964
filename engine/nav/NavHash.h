#pragma once
// A 64-bit FNV-1a hash over bytes: the key of the baked-mesh cache and its file checksum.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Hashes bytes incrementally. Stable across runs and builds of one machine, which is all a
/// cache key needs; not meant to resist deliberate collisions.
class NavHash {
 public:
  /// Adds raw bytes.
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value_ = (value_ ^ bytes[i]) * kPrime;
    }
  }
  /// Adds a plain value's bytes (numbers, packed structs).
  template <typename T>
  void add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    add(&value, sizeof value);
  }
  /// Adds a vector's size and then its elements' bytes.
  template <typename T>
  void add(const std::vector<T>& values) {
    add(static_cast<std::uint64_t>(values.size()));
    add(values.data(), values.size() * sizeof(T));
  }
  /// The hash of everything added so far.
  std::uint64_t value() const { return value_; }

  /// The hash of one run of bytes.
  static std::uint64_t of(std::string_view bytes) {
    NavHash h;
    h.add(bytes.data(), bytes.size());
    return h.value();
  }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3ull;
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
