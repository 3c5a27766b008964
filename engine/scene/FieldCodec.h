#pragma once
// How each kind of component field is read from and written to a scene file.
//
// FieldCodec<V> is specialised for every field type scene files can set: bool, int, float,
// string, 2D and 3D vectors, colour, handles (Ref) to a scene object, a transform or a component
// of a type, template, asset, and arrays of these. Readers record errors with the JSON path; references resolve
// later, once the whole scene exists.

#include <climits>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/scene/SceneIO.h"

namespace engine {

/// An RGBA colour with components in 0..1.
using Color = glm::vec4;

/// Field type names used in error messages and by the scene checker.
template <typename V, typename Enable = void>
struct FieldCodec;

/// True for the field types that point at objects of the scene (a handle, or an array of them).
template <typename V>
constexpr bool isReferenceField() {
  if constexpr (requires { FieldCodec<V>::kReference; }) return FieldCodec<V>::kReference;
  else return false;
}

namespace detail {
bool readNumberArray(const Json& value, float* out, int count);
Json numberArray(const float* values, int count);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static std::string expected() { return "true or false"; }
  static void read(bool& out, const Json& v, SceneReader& r, const std::string& path) {
    if (v.is_boolean()) out = v.get<bool>();
    else r.error(path, "expected " + expected());
  }
  static Json write(const bool& v, SceneWriter&) { return v; }
};

template <>
struct FieldCodec<int> {
  static std::string expected() { return "a whole number"; }
  static void read(int& out, const Json& v, SceneReader& r, const std::string& path) {
    bool fits = v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX;
    if (v.is_number_unsigned()) fits = v.get<unsigned long long>() <= INT32_MAX;
    if (fits) out = static_cast<int>(v.get<long long>());
    else r.error(path, "expected " + expected());
  }
  static Json write(const int& v, SceneWriter&) { return v; }
};

template <>
struct FieldCodec<float> {
  static std::string expected() { return "a number"; }
  static void read(float& out, const Json& v, SceneReader& r, const std::string& path) {
    if (v.is_number()) out = v.get<float>();
    else r.error(path, "expected " + expected());
  }
  static Json write(const float& v, SceneWriter&) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static std::string expected() { return "a string"; }
  static void read(std::string& out, const Json& v, SceneReader& r, const std::string& path) {
    if (v.is_string()) out = v.get<std::string>();
    else r.error(path, "expected " + expected());
  }
  static Json write(const std::string& v, SceneWriter&) { return v; }
};

template <int N>
struct VectorCodec {
  using Vec = glm::vec<N, float>;
  static std::string expected() {
    return N == 4 ? "a colour [r, g, b, a] with numbers from 0 to 1"
                  : "an array of " + std::to_string(N) + " numbers";
  }
  static void read(Vec& out, const Json& v, SceneReader& r, const std::string& path) {
    Vec parsed;
    bool ok = detail::readNumberArray(v, &parsed[0], N);
    if (ok && N == 4) {
      for (int i = 0; i < N; ++i) ok = ok && parsed[i] >= 0.0f && parsed[i] <= 1.0f;
    }
    if (ok) out = parsed;
    else r.error(path, "expected " + expected());
  }
  static Json write(const Vec& v, SceneWriter&) { return detail::numberArray(&v[0], N); }
};
template <>
struct FieldCodec<glm::vec2> : VectorCodec<2> {};
template <>
struct FieldCodec<glm::vec3> : VectorCodec<3> {};
template <>
struct FieldCodec<glm::vec4> : VectorCodec<4> {};

template <>
struct FieldCodec<Ref<SceneObject>> {
  static constexpr bool kReference = true;
  static std::string expected() { return "the name or path of a scene object"; }
  static void read(Ref<SceneObject>& out, const Json& v, SceneReader& r, const std::string& path) {
    if (v.is_null()) return;
    r.resolveObject(path, v, [&out](SceneObject& o) { out = &o; });
  }
  static Json write(const Ref<SceneObject>& v, SceneWriter& w) { return v ? w.objectRef(*v) : Json(); }
};

template <>
struct FieldCodec<Ref<Transform>> {
  static constexpr bool kReference = true;
  static std::string expected() { return "the name or path of a scene object"; }
  static void read(Ref<Transform>& out, const Json& v, SceneReader& r, const std::string& path) {
    if (v.is_null()) return;
    r.resolveObject(path, v, [&out](SceneObject& o) { out = &o.transform(); });
  }
  static Json write(const Ref<Transform>& v, SceneWriter& w) {
    return v ? w.objectRef(v->object()) : Json();
  }
};

/// A reference to a component: the file names its object; the field's type picks the component.
template <typename C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static constexpr bool kReference = true;
  static std::string expected() {
    return "the name or path of an object with a " + std::string(C::kTypeName);
  }
  static void read(Ref<C>& out, const Json& v, SceneReader& r, const std::string& path) {
    if (v.is_null()) return;
    r.resolveObject(path, v, [&out, &r, path](SceneObject& o) {
      out = o.getComponent<C>();
      if (!out) r.error(path, "object \"" + o.name() + "\" has no " + std::string(C::kTypeName));
    });
  }
  static Json write(const Ref<C>& v, SceneWriter& w) { return v ? w.objectRef(v->object()) : Json(); }
};

template <>
struct FieldCodec<const Template*> {
  static std::string expected() { return "the name of a template"; }
  static void read(const Template*& out, const Json& v, SceneReader& r, const std::string& path) {
    if (v.is_null()) return;
    r.resolveTemplate(path, v, [&out](const Template& t) { out = &t; });
  }
  static Json write(const Template* const& v, SceneWriter& w) {
    return v ? w.templateRef(*v) : Json();
  }
};

/// An asset reference; the asset class names its kind in `kKind`.
template <typename A>
struct FieldCodec<const A*, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static std::string expected() { return "the name of a " + std::string(A::kKind); }
  static void read(const A*& out, const Json& v, SceneReader& r, const std::string& path) {
    if (v.is_null()) return;
    r.resolveAsset(path, A::kKind, v, [&out, &r, path](const Asset& a) {
      out = dynamic_cast<const A*>(&a);
      if (!out) r.error(path, "\"" + a.name() + "\" is not a " + std::string(A::kKind));
    });
  }
  static Json write(const A* const& v, SceneWriter& w) { return v ? w.assetRef(*v) : Json(); }
};

template <typename V>
struct FieldCodec<std::vector<V>> {
  static constexpr bool kReference = isReferenceField<V>();
  static std::string expected() { return "an array of " + FieldCodec<V>::expected(); }
  static void read(std::vector<V>& out, const Json& v, SceneReader& r, const std::string& path) {
    if (!v.is_array()) {
      r.error(path, "expected " + expected());
      return;
    }
    // Sized first: deferred references keep pointers into the elements.
    out.assign(v.size(), V{});
    for (std::size_t i = 0; i < v.size(); ++i) {
      FieldCodec<V>::read(out[i], v[i], r, path + "[" + std::to_string(i) + "]");
    }
  }
  static Json write(const std::vector<V>& v, SceneWriter& w) {
    Json array = Json::array();
    for (const V& item : v) array.push_back(FieldCodec<V>::write(item, w));
    return array;
  }
};

}  // namespace engine
