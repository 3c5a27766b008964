/*
 * Resets time and sound when the menu starts and plays the click on request. awake() finds the
 * source that buttonClick() later plays through.
 */
#include "front_end/soundEffectsMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void soundEffectsMenu::registerType(engine::ComponentRegistry& registry) {
  registry.add<soundEffectsMenu>().field("knappLjud", &soundEffectsMenu::knappLjud);
}

void soundEffectsMenu::awake() {
  source_ = object().getComponent<engine::AudioSource>();
  if (!source_) engine::logLine("menu", engine::describe(*this) + " has no sound source");
}

void soundEffectsMenu::start() {
  engine().setTimeScale(1.0f);
  if (auto* audio = engine().system<engine::AudioWorld>()) {
    audio->setPaused(false);
    audio->setVolume(1.0f);
  }
}

// Does nothing when the source or the clip is missing; awake() has already logged a missing
// source.
void soundEffectsMenu::buttonClick() {
  if (source_ && knappLjud) source_->playOneShot(*knappLjud, 1.0f);
}

}  // namespace brekka
