/*
 * Steps the volume of a chase track once per frame and keeps the chase flags in line with what the
 * fade has reached. Each component's update hands fadeFrame its catch rate and knock-out flag;
 * fadeFrame takes one branch, and fadeOut or fadeIn moves the source. The flags are shared with
 * outside code: startFade is set there to begin a chase, and a completed fade-out clears it here.
 */
#include "audio/ChaseMusicFaders.h"

#include "audio/FaderSource.h"
#include "engine/core/Time.h"

namespace brekka {

void ChaseMusicFader::awake() { source_ = ownSoundSource(*this); }

void ChaseMusicFader::fadeFrame(float caughtRate, bool knockedOut) {
  if (!source_) return;
  // A catch outranks a running chase, so the track fades out even while startFade is still set.
  if (playerCaught) fadeOut(caughtRate);
  else if (knockedOut) fadeOut(kKnockedOutRate);
  else if (!startFade) fadeOut(kChaseEndRate);
  else fadeIn();
}

void ChaseMusicFader::fadeOut(float ratePerSecond) {
  // With both flags cleared, a chase that resumes in mid-fade rises again from the current volume
  // and calls play anew.
  musicOn = false;
  startMusic = false;
  // From 0.7, the chase-end rate of 0.1 gets to 0 in about 7 s and the catch rate of 0.05 in about
  // 14 s.
  if (stepVolume(*source_, -ratePerSecond, time().deltaTime()) <= 0.0f) {
    startFade = false;
    source_->setVolume(0.0f);
    source_->stop();
  }
}

void ChaseMusicFader::fadeIn() {
  // Once musicOn is set the step is skipped, so the volume is left alone until a fade-out clears
  // the flag.
  if (!musicOn && stepVolume(*source_, kFadeInRate, time().deltaTime()) >= kChaseVolume) {
    musicOn = true;
    source_->setVolume(kChaseVolume);
  }
  // Started once per chase, at whatever volume the fade has reached (normally 0).
  if (!startMusic) {
    startMusic = true;
    source_->play();
  }
}

void fadeUpDownBrekkaHunt::registerType(engine::ComponentRegistry& registry) {
  using T = fadeUpDownBrekkaHunt;
  registry.add<T>()
      .field<bool>("playerCaught", &T::playerCaught)
      .field("brekkaSmackPlayer", &T::brekkaSmackPlayer)
      .field("brekkaDead", &T::brekkaDead)
      .field<bool>("startFade", &T::startFade)
      .field<bool>("musicOn", &T::musicOn)
      .field<bool>("startMusic", &T::startMusic)
      .field<bool>("stopMusic", &T::stopMusic)
      .field<float>("volume", &T::volume);
}

// The strike rate counts only in the catch branch: brekkaSmackPlayer without playerCaught does not
// change the fade.
void fadeUpDownBrekkaHunt::update() { fadeFrame(brekkaSmackPlayer ? kStrikeRate : kCaughtRate, brekkaDead); }

void fadeUpDownTeddyMusic::registerType(engine::ComponentRegistry& registry) {
  using T = fadeUpDownTeddyMusic;
  registry.add<T>()
      .field<bool>("playerCaught", &T::playerCaught)
      .field<bool>("startFade", &T::startFade)
      .field<bool>("musicOn", &T::musicOn)
      .field<bool>("startMusic", &T::startMusic)
      .field<bool>("stopMusic", &T::stopMusic)
      .field<float>("volume", &T::volume);
}

void fadeUpDownTeddyMusic::update() { fadeFrame(kCaughtRate, false); }

}  // namespace brekka
