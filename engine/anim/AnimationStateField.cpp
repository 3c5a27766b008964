/*
 * Converts an AnimationState to and from JSON by handing each member to the codec of its own type.
 * Reading reports problems to the SceneReader and carries on, so one pass can name several.
 */
#include "engine/anim/AnimationStateField.h"

#include "engine/scene/JsonText.h"

namespace engine {

void FieldCodec<AnimationState>::read(AnimationState& out, const Json& v, SceneReader& r,
                                      const std::string& path) {
  if (!v.is_object()) {
    r.error(path, "expected " + expected() + ", got " + describeJson(v));
    return;
  }
  for (const auto& [key, item] : v.items()) {
    std::string at = jsonPath(path, key);
    if (key == "name") FieldCodec<std::string>::read(out.name, item, r, at);
    else if (key == "clip") FieldCodec<const AnimationClip*>::read(out.clip, item, r, at);
    else if (key == "speed") FieldCodec<float>::read(out.speed, item, r, at);
    else r.error(at, "unknown key \"" + key + "\"; expected name, clip or speed");
  }
  // The name is judged by its value, so a missing one fails like an empty one. The clip is judged
  // by its key alone, which leaves a bad value to the clip codec. A missing speed is no error and
  // keeps the value already in out.
  if (out.name.empty()) r.error(jsonPath(path, "name"), "expected the state's name, a non-empty string");
  if (!v.contains("clip")) r.error(jsonPath(path, "clip"), "expected the name of the clip the state plays");
}

Json FieldCodec<AnimationState>::write(const AnimationState& v, SceneWriter& w) {
  return Json{{"name", v.name},
              {"clip", FieldCodec<const AnimationClip*>::write(v.clip, w)},
              {"speed", v.speed}};
}

}  // namespace engine
