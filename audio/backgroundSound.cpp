/*
 * Moves the volume of the object's own source a small step per frame while a public flag asks for
 * it, and clears that flag once the bound is reached.
 */
#include "audio/backgroundSound.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void backgroundSound::registerType(engine::ComponentRegistry& registry) {
  registry.add<backgroundSound>()
      .field("fadeUp", &backgroundSound::fadeUp)
      .field("fadeDown", &backgroundSound::fadeDown)
      .field("knappLjud", &backgroundSound::knappLjud);
}

void backgroundSound::awake() {
  source_ = object().getComponent<engine::AudioSource>();
  if (!source_) engine::logLine("audio", engine::describe(*this) + " has no sound source");
}

void backgroundSound::buttonClick() {
  if (source_ && knappLjud) source_->playOneShot(*knappLjud, 1.0f);
}

void backgroundSound::update() {
  if (!source_) return;
  float step = 0.3f * time().deltaTime();
  if (fadeUp) {
    source_->setVolume(source_->volume() + step);
    // The test follows the step, so a source already louder is cut straight to the bound: at 0.4,
    // one frame of fadeUp ends at 0.1.
    if (source_->volume() > 0.1f) {
      fadeUp = false;
      source_->setVolume(0.1f);
    }
  }
  // With both flags set, this step takes back the one above before the rule at the end picks a
  // direction.
  if (fadeDown) {
    source_->setVolume(source_->volume() - step);
    if (source_->volume() <= 0.0f) {
      fadeDown = false;
      source_->setVolume(0.0f);
    }
  }
  // A fade-up still wanted cancels a fade-down; otherwise a fade-down cancels a fade-up.
  if (fadeUp) fadeDown = false;
  else if (fadeDown) fadeUp = false;
}

}  // namespace brekka
