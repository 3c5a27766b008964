/*
 * Starts a possible deadly fall by raising flags on other components: one on the player's
 * controller and one on each of two background sounds. It only sets them; the timing and fading
 * happen in those components.
 */
#include "player/stratFallTimer.h"

#include "audio/backgroundSound.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"
#include "player/FPSControllerNEW.h"

namespace brekka {

using engine::componentOf;

void stratFallTimer::registerType(engine::ComponentRegistry& registry) {
  registry.add<stratFallTimer>()
      .field("player", &stratFallTimer::player)
      .field("Sound1", &stratFallTimer::Sound1)
      .field("Sound2", &stratFallTimer::Sound2)
      .looksUpTag(std::string(kPlayerTag));
}

void stratFallTimer::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  // The controller comes from the player reference, not from the object that entered. Each of the
  // three lookups stands alone, so one that finds nothing does not stop the others.
  if (auto* controller = componentOf<FPSControllerNEW>(player)) controller->fallTimerStarted = true;
  if (auto* fading = componentOf<backgroundSound>(Sound1)) fading->fadeDown = true;
  if (auto* rising = componentOf<backgroundSound>(Sound2)) rising->fadeUp = true;
}

}  // namespace brekka
