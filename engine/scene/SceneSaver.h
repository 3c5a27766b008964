#pragma once
// Writes a live scene back to the JSON of a scene file.

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneIO.h"

namespace engine {

class Scene;

/// The scene's objects as a scene file ({"objects": [...], "templates": [...]}). Registered
/// components are written with every field; unregistered ones cannot be and are left out, with
/// their names added to `skipped`. References become unique names, or paths where names repeat.
Json saveScene(const Scene& scene, const ComponentRegistry& registry, const Json& templates,
               std::vector<std::string>* skipped = nullptr);

}  // namespace engine
