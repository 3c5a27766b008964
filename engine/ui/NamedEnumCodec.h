#pragma once
// Scene-file codec for an enumeration written as one of its names.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/FieldCodec.h"

namespace engine {

/// Reads and writes an enum E by name; `Names::kNames` is an array of (name, value) pairs.
/// Specialise FieldCodec<E> by deriving from it.
template <typename E, typename Names>
struct NamedEnumCodec {
  static std::string expected() {
    std::string list;
    for (const auto& [name, value] : Names::kNames) {
      list += (list.empty() ? "one of \"" : ", \"") + std::string(name) + "\"";
    }
    return list;
  }
  static void read(E& out, const Json& v, SceneReader& r, const std::string& path) {
    if (v.is_string()) {
      for (const auto& [name, value] : Names::kNames) {
        if (v.get<std::string>() == name) {
          out = value;
          return;
        }
      }
    }
    r.error(path, "expected " + expected());
  }
  static Json write(const E& v, SceneWriter&) {
    for (const auto& [name, value] : Names::kNames) {
      if (value == v) return std::string(name);
    }
    return Json();
  }
};

}  // namespace engine
