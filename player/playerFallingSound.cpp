/*
 * Fades a wind sound by moving the source's volume a little each frame, steered by two flags that
 * playerFalling and playerFallingNot set.
 */
#include "player/playerFallingSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace brekka {

void playerFallingSound::registerType(engine::ComponentRegistry& registry) {
  using T = playerFallingSound;
  registry.add<T>()
      .field("fallWindSound", &T::fallWindSound)
      .field("soundPlaying", &T::soundPlaying)
      .field("fadingSound", &T::fadingSound);
}

void playerFallingSound::awake() {
  source_ = object().getComponent<engine::AudioSource>();
  // Logged once here; playerFalling and update then return at once.
  if (!source_) engine::logLine("player", engine::describe(*this) + " has no sound source");
}

void playerFallingSound::playerFalling() {
  // Repeated calls within one fall stop here while the source plays, so the clip is not restarted
  // at each physics step.
  if (!source_ || !fallWindSound || source_->isPlaying()) return;
  source_->clip = fallWindSound;
  source_->play();
  soundPlaying = true;
  fadingSound = true;
}

void playerFallingSound::playerFallingNot() { soundPlaying = false; }

void playerFallingSound::update() {
  if (!source_) return;
  float dt = time().deltaTime();
  if (!soundPlaying) source_->setVolume(source_->volume() - kFadeOutRate * dt);
  if (soundPlaying && fadingSound) {
    source_->setVolume(source_->volume() + kFadeInRate * dt);
    // Full volume ends the rise; from silence that takes about 0.45 s at 2.2 per second.
    if (source_->volume() >= 1.0f) fadingSound = false;
  }
}

}  // namespace brekka
