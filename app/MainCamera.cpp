/*
 * Chooses the camera that stands for the player's view and fits the UI screen and the cameras to
 * the window. The fallback listener is placed through the same camera choice, so sound is heard
 * from the camera that choice gives.
 */
#include "app/MainCamera.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/UiSystem.h"

namespace app {

engine::Camera* mainCamera(const engine::RenderWorld& world) {
  for (engine::Camera* camera : world.cameras()) {
    if (camera->object().compareTag(kMainCameraTag)) return camera;
  }
  return world.cameras().empty() ? nullptr : world.cameras().front();
}

void fitToWindow(engine::Engine& engine, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return;
  if (auto* ui = engine.system<engine::UiSystem>()) {
    if (ui->screen().width() != size.x || ui->screen().height() != size.y) ui->screen().setSize(size.x, size.y);
  }
  if (auto* world = engine.system<engine::RenderWorld>()) {
    // The casts come before the division, as whole numbers would give 1 for 1280 by 720 instead of
    // about 1.78.
    for (engine::Camera* camera : world->cameras()) camera->aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  }
}

engine::AudioListener* ensureListener(engine::Engine& engine) {
  // A null result covers both a listener that already exists and a scene without a camera, so
  // callers cannot tell them apart.
  if (engine.scene().findObjectOfType<engine::AudioListener>()) return nullptr;
  const auto* world = engine.system<engine::RenderWorld>();
  engine::Camera* camera = world ? mainCamera(*world) : nullptr;
  if (!camera) return nullptr;
  engine::logLine("audio", "the scene has no AudioListener; hearing from the camera \"" + camera->object().name() + "\"");
  return &camera->object().addComponent<engine::AudioListener>();
}

}  // namespace app
