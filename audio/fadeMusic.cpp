/*
 * Runs a two-state fade: momHunting says what is wanted, and stopFade remembers that the volume
 * has already been taken to 0. The fades do not start or stop the source themselves; they change
 * playMusic, and reconcilePlayback acts on it in the next update.
 */
#include "audio/fadeMusic.h"

#include "audio/FaderSource.h"
#include "engine/core/Time.h"

namespace brekka {

void reconcilePlayback(engine::AudioSource& source, bool playMusic, bool& musicOn) {
  // musicOn records the last action taken, so play and stop are issued once per change of
  // playMusic and not on every frame.
  if (playMusic && !musicOn) {
    musicOn = true;
    source.play();
  } else if (!playMusic && musicOn) {
    musicOn = false;
    source.stop();
  }
}

void fadeMusic::registerType(engine::ComponentRegistry& registry) {
  registry.add<fadeMusic>()
      .field("Music", &fadeMusic::Music)
      .field("BookMusic", &fadeMusic::BookMusic)
      .field("volume", &fadeMusic::volume)
      .field("fading", &fadeMusic::fading)
      .field("playMusic", &fadeMusic::playMusic)
      .field("musicOn", &fadeMusic::musicOn)
      .field("momHunting", &fadeMusic::momHunting)
      .field("stopFade", &fadeMusic::stopFade);
}

void fadeMusic::awake() { source_ = ownSoundSource(*this); }

void fadeMusic::update() {
  if (!source_) return;
  reconcilePlayback(*source_, playMusic, musicOn);
  const float seconds = time().deltaTime();
  if (momHunting && !stopFade) duckOut(seconds);
  else if (!momHunting && stopFade) comeBack(seconds);
}

void fadeMusic::duckOut(float seconds) {
  // From 0.3 at 0.2 per second, silence comes after about 1.5 seconds.
  if (stepVolume(*source_, -kDuckRate, seconds) <= 0.0f) {
    stopFade = true;
    source_->setVolume(0.0f);
    playMusic = false;
  }
}

void fadeMusic::comeBack(float seconds) {
  playMusic = true;
  if (stepVolume(*source_, kDuckRate, seconds) > kReturnVolume) {
    stopFade = false;
    source_->setVolume(kReturnVolume);
  }
}

}  // namespace brekka
