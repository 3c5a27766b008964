/*
 * Turns touches into tile moves. update passes each touch that began this frame to touchAt, which
 * casts a ray from the main camera through the touched pixel and calls MovePlatta on the tile it
 * meets.
 */
#include "doors/movePlatta.h"

#include "doors/plattaflyttas.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace brekka {
namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";

}  // namespace

void movePlatta::registerType(engine::ComponentRegistry& registry) {
  registry.add<movePlatta>().looksUpTag(std::string(kMainCameraTag));
}

void movePlatta::update() {
  const auto* input = engine().system<engine::Input>();
  if (!input) return;
  // Only the beginning of a touch counts, so a finger held down does not move a tile again each
  // frame.
  for (const engine::Touch& touch : input->touches())
    if (touch.phase == engine::TouchPhase::Began) touchAt(touch.position);
}

// The side volumes of the tiles are triggers: the ray passes them and meets the tile itself.
void movePlatta::touchAt(glm::vec2 pixels) {
  const auto* ui = engine().system<engine::UiSystem>();
  engine::SceneObject* eye = scene().findWithTag(kMainCameraTag);
  auto* camera = eye ? eye->getComponent<engine::Camera>() : nullptr;
  if (!ui || !camera) return;
  const engine::CameraView view = camera->view();
  // Dividing by the screen size turns pixels into fractions of the view: (960, 270) on a 1920 by
  // 1080 screen becomes (0.5, 0.25).
  const glm::vec3 direction = engine::viewportToDirection(view, pixels / ui->screen().size());
  auto hit = engine::PhysicsWorld::of(*this).raycast(view.position, direction, kReach, engine::kAllLayers,
                                                     engine::QueryTriggers::Ignore);
  // Only the one object hit is looked at, so a touch whose ray meets something else first moves
  // nothing.
  if (!hit || !hit->object->compareTag(plattaflyttas::kTileTag)) return;
  if (auto* tile = hit->object->getComponent<plattaflyttas>()) tile->MovePlatta();
}

}  // namespace brekka
