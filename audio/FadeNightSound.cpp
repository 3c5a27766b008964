#include "audio/FadeNightSound.h"

#include "audio/FaderSource.h"
#include "engine/core/Time.h"

namespace brekka {

void FadeNightSound::registerType(engine::ComponentRegistry& registry) {
  registry.add<FadeNightSound>()
      .field("nightSound", &FadeNightSound::nightSound)
      .field("volume", &FadeNightSound::volume)
      .field("fading", &FadeNightSound::fading)
      .field("soundLow", &FadeNightSound::soundLow)
      .field("soundHigh", &FadeNightSound::soundHigh)
      .field("gameStart", &FadeNightSound::gameStart);
}

void FadeNightSound::awake() { source_ = ownSoundSource(*this); }

void FadeNightSound::start() { gameStart = true; }

void FadeNightSound::fadeUp() { soundHigh = true; }

void FadeNightSound::fadeDown() { soundLow = true; }

void FadeNightSound::stopAudio() {
  if (source_) source_->stop();
}

void FadeNightSound::update() {
  if (!source_) return;
  const float seconds = time().deltaTime();
  riseOnRequest(seconds);
  sinkOnRequest(seconds);
  settleRequests();
  swellAtGameStart(seconds);
}

void FadeNightSound::riseOnRequest(float seconds) {
  if (!soundHigh || source_->volume() >= kHighVolume) return;
  if (stepVolume(*source_, kFadeRate, seconds) > kHighVolume) {
    soundHigh = false;
    source_->setVolume(kHighVolume);
  }
}

void FadeNightSound::sinkOnRequest(float seconds) {
  if (!soundLow || source_->volume() > kHighVolume) return;
  if (stepVolume(*source_, -kFadeRate, seconds) < kLowVolume) {
    soundLow = false;
    source_->setVolume(kLowVolume);
  }
}

// Both asked for in one frame: the fade-down stays and the fade-up is dropped.
void FadeNightSound::settleRequests() {
  if (soundLow) soundHigh = false;
  else if (soundHigh) soundLow = false;
}

void FadeNightSound::swellAtGameStart(float seconds) {
  if (!gameStart) return;
  if (stepVolume(*source_, kSwellRate, seconds) >= kHighVolume) {
    gameStart = false;
    source_->setVolume(kHighVolume);
  }
}

}  // namespace brekka
