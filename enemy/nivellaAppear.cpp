/*
 * Two parts share the flags NivellaAppear and fadeUpDown: the appear sequence flips the fade
 * direction on a fixed schedule, and update moves the alpha of figure and hair that way every
 * frame. The sequence ends by destroying the object.
 */
#include "enemy/nivellaAppear.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace brekka {

void nivellaAppear::registerType(engine::ComponentRegistry& registry) {
  registry.add<nivellaAppear>()
      .field("NivellaAppear", &nivellaAppear::NivellaAppear)
      .field("fadeUpDown", &nivellaAppear::fadeUpDown)
      .field("fadeSpeed", &nivellaAppear::fadeSpeed)
      .field("nivellaTexture", &nivellaAppear::nivellaTexture)
      .field("nivellaHairTexture", &nivellaAppear::nivellaHairTexture)
      .field("particleSys", &nivellaAppear::particleSys);
}

void nivellaAppear::start() { startSequence(appear()); }

engine::Sequence nivellaAppear::appear() {
  NivellaAppear = true;
  engine().journal().post("nivella appears");
  co_await engine::waitSeconds(5.0);
  fadeUpDown = true;
  co_await engine::waitSeconds(4.0);
  fadeUpDown = false;
  co_await engine::waitSeconds(5.0);
  fadeUpDown = true;
  co_await engine::waitSeconds(3.0);
  if (auto* mist = engine::componentOf<engine::ParticleEmitter>(particleSys)) {
    mist->emission = false;
    mist->stop();
  }
  // fadeUpDown is still true here, so the fade out goes on through this wait. From full alpha, the
  // 3 s before it leave 0.4, which is used up after 2 s more.
  co_await engine::waitSeconds(4.0);
  engine().journal().post("nivella gone");
  scene().destroy(object());
}

void nivellaAppear::update() {
  if (!NivellaAppear) return;
  // With the default fadeSpeed of 20 the rate is 0.01 x 20 = 0.2 alpha per second: 5 s cover the
  // full range, and 4 s out lead from 1 down to 0.2.
  const float delta = (fadeUpDown ? -kFadeRate : kFadeRate) * fadeSpeed * time().deltaTime();
  fade(nivellaTexture, delta);
  fade(nivellaHairTexture, delta);
}

// Alpha is kept within 0..1: past either end there is no more or less of her to draw.
void nivellaAppear::fade(engine::SceneObject* piece, float delta) const {
  auto* renderer = engine::componentOf<engine::Renderer>(piece);
  if (!renderer) return;
  float& alpha = renderer->material().color.w;
  alpha = std::clamp(alpha + delta, 0.0f, 1.0f);
}

}  // namespace brekka
