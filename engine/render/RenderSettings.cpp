/*
 * Copies the component's ambient and fog into RenderWorld on enabling; later edits to its fields
 * have no effect until it is enabled again.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void RenderSettings::onEnable() {
  auto* world = engine().system<RenderWorld>();
  if (!world) {
    logLine("render", describe(*this) + ": the engine has no RenderWorld module");
    return;
  }
  world->ambient = ambient;
  world->fog = FogSettings{fog, fogStart, fogEnd, fogColor};
}

}  // namespace engine
