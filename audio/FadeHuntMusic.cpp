/*
 * Runs the hunt track as a small state machine over momHunt and stopFade: a fade runs while the
 * two differ, and the volume is left alone while they agree. The fades do not start or stop the
 * source themselves but set playMusic, which update passes to reconcilePlayback. They also set
 * momHunting on the background fadeMusic found in start. The clip operations only prepare the
 * source and stand apart from the fade.
 */
#include "audio/FadeHuntMusic.h"

#include <string>

#include "audio/ClipOperations.h"
#include "audio/FaderSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace brekka {

void FadeHuntMusic::registerType(engine::ComponentRegistry& registry) {
  registry.add<FadeHuntMusic>()
      .field("huntingMusic", &FadeHuntMusic::huntingMusic)
      .field("fightNivellaMusic", &FadeHuntMusic::fightNivellaMusic)
      .field("headHuntMusic", &FadeHuntMusic::headHuntMusic)
      .field("bookMusic", &FadeHuntMusic::bookMusic)
      .field("volume", &FadeHuntMusic::volume)
      .field("fading", &FadeHuntMusic::fading)
      .field("playMusic", &FadeHuntMusic::playMusic)
      .field("musicOn", &FadeHuntMusic::musicOn)
      .field("momHunt", &FadeHuntMusic::momHunt)
      .field("stopFade", &FadeHuntMusic::stopFade)
      .field("musicHolder", &FadeHuntMusic::musicHolder);
}

void FadeHuntMusic::awake() { source_ = ownSoundSource(*this); }

// Looked up at start rather than awake: scenes built in code set the reference after adding.
void FadeHuntMusic::start() {
  // Without a fadeMusic the hunt track still works on its own, since rise and fall test
  // background_ before using it.
  background_ = musicHolder ? musicHolder->getComponent<fadeMusic>() : nullptr;
  if (!background_) {
    engine::logLine("audio", engine::describe(*this) +
                                 ": musicHolder names no object with a fadeMusic, so nothing ducks the background");
  }
}

void FadeHuntMusic::update() {
  if (!source_) return;
  // This comes before the fade, so a playMusic set by rise or cleared by fall is acted on in the
  // next frame's update.
  reconcilePlayback(*source_, playMusic, musicOn);
  const float seconds = time().deltaTime();
  if (momHunt && !stopFade) rise(seconds);
  else if (!momHunt && stopFade) fall(seconds);
}

void FadeHuntMusic::rise(float seconds) {
  playMusic = true;
  if (background_) background_->momHunting = true;
  // From 0 at 0.3 per second the rise takes about 1.7 s. A step that overshoots, say to 0.504, is
  // set back to 0.5, and stopFade then keeps rise from running again.
  if (stepVolume(*source_, kRiseRate, seconds) > kHuntVolume) {
    stopFade = true;
    source_->setVolume(kHuntVolume);
  }
}

void FadeHuntMusic::fall(float seconds) {
  // The background is released from the first frame of the fall, not at its end, so both tracks
  // can be heard while this one sinks.
  if (background_) background_->momHunting = false;
  // From 0.5 at 0.1 per second this takes about 5 s. Clearing stopFade makes the next hunt able to
  // rise.
  if (stepVolume(*source_, -kFallRate, seconds) <= 0.0f) {
    stopFade = false;
    source_->setVolume(0.0f);
    playMusic = false;
  }
}

// A clip put on a playing source is heard from the next start of playback.
void FadeHuntMusic::putClip(const engine::SoundClip* clip) {
  if (source_) source_->clip = clip;
}

void FadeHuntMusic::fightNivella() { putClip(fightNivellaMusic); }
void FadeHuntMusic::NotfightNivella() { putClip(huntingMusic); }
void FadeHuntMusic::headHuntStarts() { putClip(headHuntMusic); }

void FadeHuntMusic::bookMusicStarts() {
  putClip(bookMusic);
  if (source_) source_->loop = false;
}

bool FadeHuntMusic::onAnimationEvent(std::string_view operation) {
  static constexpr std::array<ClipOperation<FadeHuntMusic>, 4> kOperations{
      {{"fightNivella", &FadeHuntMusic::fightNivella},
       {"NotfightNivella", &FadeHuntMusic::NotfightNivella},
       {"headHuntStarts", &FadeHuntMusic::headHuntStarts},
       {"bookMusicStarts", &FadeHuntMusic::bookMusicStarts}}};
  return runClipOperation(*this, operation, kOperations);
}

}  // namespace brekka
