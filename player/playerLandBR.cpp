/*
 * Plays a landing sound the first time an object with the player tag enters, then deactivates its
 * own object.
 */
#include "player/playerLandBR.h"

#include "audio/soundEffects.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {
void playerLandBR::registerType(engine::ComponentRegistry& registry) {
  registry.add<playerLandBR>().field("soundHolder", &playerLandBR::soundHolder).looksUpTag(std::string(kPlayerTag));
}

void playerLandBR::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  if (auto* sounds = soundHolder ? soundHolder->getComponent<soundEffects>() : nullptr) sounds->playerLandBRSound();
  // Reached even when the holder or its soundEffects is absent, so a silent entry uses up the
  // trigger too.
  object().setActive(false);
}

}  // namespace brekka
