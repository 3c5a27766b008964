/*
 * Holds a ragdoll still for a wait, then fades it and destroys it. A sequence begun in start
 * raises ragdollFade when the wait ends, and update polls that flag each frame, running the fade
 * until timerCount drops below zero. The last step hands over to brekkaRestart on the controller,
 * so the return countdown depends on this object living until its fade is over.
 */
#include "enemy/RagdollFade.h"

#include <algorithm>

#include "day_cycle/brekkaRestart.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "game/PreferenceKeys.h"

namespace brekka {
namespace {

constexpr int kExtreme = 3;

brekkaRestart* restartOn(engine::SceneObject* controller) {
  return controller ? controller->getComponent<brekkaRestart>() : nullptr;
}

}  // namespace

void RagdollFade::registerType(engine::ComponentRegistry& registry) {
  registry.add<RagdollFade>()
      .field("gameController", &RagdollFade::gameController).optional()
      .field("ragdollFade", &RagdollFade::ragdollFade)
      .field("shader2", &RagdollFade::shader2)
      .field("rend", &RagdollFade::rend)
      .field("ragdollTexture", &RagdollFade::ragdollTexture)
      .field("Hair", &RagdollFade::Hair)
      .field("leg1Texture", &RagdollFade::leg1Texture)
      .field("leg2Texture", &RagdollFade::leg2Texture)
      .field("Eyes", &RagdollFade::Eyes)
      .field("Tand", &RagdollFade::Tand)
      .field("Bat", &RagdollFade::Bat)
      .field("fadeStartTime", &RagdollFade::fadeStartTime)
      .field("timerCount", &RagdollFade::timerCount)
      .check([](const RagdollFade& r, engine::FieldChecks& checks) {
        // Both checks are written as a negated comparison so that a NaN, which compares false with
        // everything, is rejected too.
        if (!(r.fadeStartTime >= 0.0f)) checks.fail("fadeStartTime", "a delay of 0 or more seconds");
        if (!(r.timerCount > 0.0f)) checks.fail("timerCount", "a fade of more than 0 seconds");
      })
      .looksUpObject("GameController");
}

void RagdollFade::start() { startSequence(waitForFade()); }

engine::Sequence RagdollFade::waitForFade() {
  // The lookup and the shader name come before the wait, because update can start the fade early
  // and needs both by then.
  gameController = scene().find("GameController");
  shader2 = std::string(kTransparentShader);
  bool extreme = engine().preferences().getInt(kDifficultyKey, 0) == kExtreme;
  // On the extreme level the fixed 15 s replaces fadeStartTime, whatever the scene file holds.
  co_await engine::waitSeconds(extreme ? kExtremeFadeStart : fadeStartTime);
  ragdollFade = true;
}

void RagdollFade::update() {
  brekkaRestart* restart = restartOn(gameController);
  // A player dead by a fall ends the wait at once: the return countdown must not be held up.
  if (restart && restart->playerFallDead) ragdollFade = true;
  if (ragdollFade) fade();
  if (timerCount < 0.0f) gone();
}

void RagdollFade::fade() {
  timerCount -= time().deltaTime();
  hidePieces();
  if (rend) rend->material().shader = shader2;
  lowerAlpha(ragdollTexture);
  lowerAlpha(Hair);
}

void RagdollFade::hidePieces() const {
  for (engine::SceneObject* piece : {Bat, Eyes, Tand, leg1Texture, leg2Texture}) {
    if (piece) piece->setActive(false);
  }
}

void RagdollFade::lowerAlpha(engine::SceneObject* piece) const {
  engine::Renderer* renderer = piece ? piece->getComponent<engine::Renderer>() : nullptr;
  if (!renderer) return;
  float& alpha = renderer->material().color.w;
  // Alpha 1.0 at 0.2 per second reaches 0 after 5 s, matching the default timerCount; a longer
  // timer leaves the body invisible until removal, a shorter one cuts the fade off.
  alpha = std::max(0.0f, alpha - kFadeRate * time().deltaTime());
}

void RagdollFade::gone() {
  ragdollFade = false;
  // Without a controller carrying brekkaRestart the ragdoll is still destroyed, but no countdown
  // is started.
  if (brekkaRestart* restart = restartOn(gameController)) {
    restart->setTime();
    restart->startTimer = true;
  }
  scene().destroy(object());
}

}  // namespace brekka
