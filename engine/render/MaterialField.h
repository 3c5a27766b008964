#pragma once
// How a renderer's material is written in scene files:
// {"color": [r, g, b, a], "shader": "lit", "texture": "<texture name>", "textureOffset": [u, v]}.
// Every key is optional; each material read is a new one, owned by the renderer it is read for.

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<const Material>> {
  static std::string expected() { return "a material {\"color\", \"shader\", \"texture\", \"textureOffset\"}"; }
  static void read(std::shared_ptr<const Material>& out, const Json& v, SceneReader& r, const std::string& path);
  static Json write(const std::shared_ptr<const Material>& v, SceneWriter& w);
};

}  // namespace engine
