/*
 * Takes a teddy that enters the volume and fades it out over several frames. onTriggerEnter sets
 * fadeDown; update then finds the copy by name each frame and passes it to fade, which ends in
 * teddyGone. teddyGone clears fadeDown, so the ending runs once. While Brekka is catching the
 * player, neither the taking nor the fading goes on.
 */
#include "items/teddyInVagga.h"

#include <algorithm>

#include "day_cycle/startNewDay.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "game/PreferenceKeys.h"

namespace brekka {
namespace {

constexpr std::string_view kTeddyTag = "teddy";
constexpr std::string_view kTeddyCopyName = "Teddy(Clone)";

// Every renderer of the teddy's look, its parts included.
void collectRenderers(engine::SceneObject& object, std::vector<engine::Renderer*>& found) {
  for (engine::Renderer* renderer : object.getComponents<engine::Renderer>()) found.push_back(renderer);
  // The recursion reaches parts nested at any depth. An object's own renderers come before its
  // children's, so a renderer on the root becomes the front entry that fade watches.
  for (engine::Transform* child : object.transform().children()) collectRenderers(child->object(), found);
}

}  // namespace

using V = teddyInVagga;

void teddyInVagga::registerType(engine::ComponentRegistry& registry) {
  registry.add<V>()
      .field("nivella", &V::nivella)
      .field("gameController", &V::gameController)
      .field("brekka", &V::brekka)
      .field("fadeDown", &V::fadeDown)
      .field("shader1", &V::shader1)
      .field("BrekkaStartPos", &V::BrekkaStartPos)
      .looksUpObject(std::string(kTeddyCopyName));
}

bool teddyInVagga::brekkaCatching() const {
  auto* brain = engine::componentOf<EnemyAIBrekka>(brekka);
  return brain && brain->playerGetCaught;
}

void teddyInVagga::onTriggerEnter(engine::SceneObject& other) {
  if (brekkaCatching() || !other.compareTag(kTeddyTag)) return;
  // Without its tag the teddy cannot be taken a second time, should it enter the volume again
  // while fading.
  other.setTag("Untagged");
  fadeDown = true;
  sendBrekkaBack();
  if (auto* days = engine::componentOf<startNewDay>(gameController)) days->nivellaAppeard = true;
  engine().journal().post("teddy laid in the cradle");
}

// A knocked-down Brekka (her object switched off until her return) stays down.
void teddyInVagga::sendBrekkaBack() {
  if (!brekka || !brekka->activeSelf()) return;
  engine::show(brekka, false);
  if (BrekkaStartPos) brekka->transform().setPosition(BrekkaStartPos->position());
  engine::show(brekka, true);
}

void teddyInVagga::update() {
  if (!fadeDown || brekkaCatching()) return;
  if (engine::SceneObject* teddy = scene().find(kTeddyCopyName)) fade(*teddy);
}

// Every part of the teddy fades together; the first part's alpha says when it is gone.
void teddyInVagga::fade(engine::SceneObject& teddy) {
  teddyTexture = &teddy;
  std::vector<engine::Renderer*> parts;
  collectRenderers(teddy, parts);
  // With nothing to fade there is no alpha to wait for, so the teddy goes at once instead of
  // leaving fadeDown set for good.
  if (parts.empty()) {
    teddyGone(teddy);
    return;
  }
  rend = parts.front();
  // At 0.3 per second a frame of 0.1 s takes 0.03 off, so an alpha of 1 lasts about 3.3 seconds.
  const float step = kFadePerSecond * time().deltaTime();
  for (engine::Renderer* part : parts) {
    engine::Material& material = part->material();
    material.shader = shader1;
    material.color.w = std::max(0.0f, material.color.w - step);
  }
  if (rend->material().color.w <= 0.0f) teddyGone(teddy);
}

void teddyInVagga::teddyGone(engine::SceneObject& teddy) {
  fadeDown = false;
  engine::show(nivella, true);
  scene().destroy(teddy);
  engine().preferences().setInt(kTeddyKey, 1);
  engine().journal().post("teddy faded in the cradle");
}

}  // namespace brekka
