/*
 * Converts a renderer's material to and from a JSON object, handing the values to the codecs of
 * their own types. Errors are reported with the path of the key they belong to, so a bad entry can
 * be found in the scene.
 */
#include "engine/render/MaterialField.h"

#include "engine/render/Texture.h"
#include "engine/scene/JsonText.h"

namespace engine {

void FieldCodec<std::shared_ptr<const Material>>::read(std::shared_ptr<const Material>& out, const Json& v,
                                                       SceneReader& r, const std::string& path) {
  if (!v.is_object()) {
    // out keeps whatever it held before.
    r.error(path, "expected " + expected() + ", got " + describeJson(v));
    return;
  }
  // The texture resolves into this material; keep it alive through the shared pointer.
  auto material = std::make_shared<Material>();
  // Keys left out keep the defaults of a new Material, not the values of the one in out: {"color":
  // [1, 0, 0, 1]} gives an opaque red "lit" surface without a texture.
  for (const auto& [key, item] : v.items()) {
    std::string at = jsonPath(path, key);
    if (key == "color") FieldCodec<glm::vec4>::read(material->color, item, r, at);
    else if (key == "shader") FieldCodec<std::string>::read(material->shader, item, r, at);
    else if (key == "texture") FieldCodec<const Texture*>::read(material->mainTexture, item, r, at);
    else if (key == "textureOffset") FieldCodec<glm::vec2>::read(material->textureOffset, item, r, at);
    else r.error(at, "unknown key \"" + key + "\"; expected color, shader, texture or textureOffset");
  }
  // Replaces the pointer and not the material behind it, so others sharing the old material see no
  // change.
  out = std::move(material);
}

Json FieldCodec<std::shared_ptr<const Material>>::write(const std::shared_ptr<const Material>& v, SceneWriter& w) {
  // No material is written as JSON null.
  if (!v) return Json();
  return Json{{"color", FieldCodec<glm::vec4>::write(v->color, w)},
              {"shader", v->shader},
              {"texture", FieldCodec<const Texture*>::write(v->mainTexture, w)},
              {"textureOffset", FieldCodec<glm::vec2>::write(v->textureOffset, w)}};
}

}  // namespace engine
