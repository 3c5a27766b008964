#pragma once
// A reference to an asset of one named kind, for modules that show assets other modules load.
//
// The UI shows textures and pictures whatever module loads them, so it names them by kind
// ("texture", "picture") rather than by class. Scene files give the asset's name.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

/// An asset kind spelled as a template argument: AssetOfKind<"texture">.
template <std::size_t N>
struct AssetKindName {
  constexpr AssetKindName(const char (&text)[N]) { std::copy_n(text, N, value); }
  constexpr std::string_view view() const { return {value, N - 1}; }
  char value[N];
};

/// An asset of kind `Kind`, or nullptr when none is set.
template <AssetKindName Kind>
struct AssetOfKind {
  static constexpr std::string_view kind() { return Kind.view(); }

  AssetOfKind() = default;
  /// Implicit, so code writes `image.texture = onTexture;`; files check the kind, code is trusted.
  AssetOfKind(const Asset* a) : asset(a) {}
  explicit operator bool() const { return asset != nullptr; }
  bool operator==(const AssetOfKind&) const = default;

  const Asset* asset = nullptr;
};

/// Scene files name the asset; it resolves through the asset library under its kind.
template <AssetKindName Kind>
struct FieldCodec<AssetOfKind<Kind>> {
  static std::string expected() { return "the name of a " + std::string(Kind.view()); }
  static void read(AssetOfKind<Kind>& out, const Json& v, SceneReader& r, const std::string& path) {
    if (v.is_null()) return;
    r.resolveAsset(path, Kind.view(), v, [&out](const Asset& a) { out.asset = &a; });
  }
  static Json write(const AssetOfKind<Kind>& v, SceneWriter& w) {
    return v.asset ? w.assetRef(*v.asset) : Json();
  }
};

}  // namespace engine
