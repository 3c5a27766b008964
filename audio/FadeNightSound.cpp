/*
 * Moves the ambience between two levels by working off request flags frame by frame. fadeUp and
 * fadeDown only raise a flag and note the frame number; update steps the volume, settles competing
 * requests by those numbers and lastly adds the game-start swell, which can run beside a request.
 */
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

void FadeNightSound::fadeUp() {
  soundHigh = true;
  highAskedFrame_ = time().frameCount;
}

void FadeNightSound::fadeDown() {
  soundLow = true;
  lowAskedFrame_ = time().frameCount;
}

void FadeNightSound::stopAudio() {
  if (source_) source_->stop();
}

void FadeNightSound::update() {
  if (!source_) return;
  const float seconds = time().deltaTime();
  riseOnRequest(seconds);
  sinkOnRequest(seconds);
  // Settling follows both steps, so in a frame with both requests pending the volume may move up
  // and down again before one is dropped.
  settleRequests();
  swellAtGameStart(seconds);
}

void FadeNightSound::riseOnRequest(float seconds) {
  // A request made at 0.4 or above stays pending without moving the volume; settleRequests drops
  // it once a later fade-down is under way.
  if (!soundHigh || source_->volume() >= kHighVolume) return;
  if (stepVolume(*source_, kFadeRate, seconds) > kHighVolume) {
    soundHigh = false;
    source_->setVolume(kHighVolume);
  }
}

void FadeNightSound::sinkOnRequest(float seconds) {
  if (!soundLow || source_->volume() > kHighVolume) return;
  // From 0.4 down to 0.15 at 0.4 per second takes about 0.6 s.
  if (stepVolume(*source_, -kFadeRate, seconds) < kLowVolume) {
    soundLow = false;
    source_->setVolume(kLowVolume);
  }
}

// Both under way: the later request stays, so a player who steps out of the house while the
// ambience still sinks hears it rise; asked for in one frame, the fade-down stays.
void FadeNightSound::settleRequests() {
  if (!soundLow || !soundHigh) return;
  // A fadeUp in frame 120 after a fadeDown in frame 100 clears soundLow, and the rise goes on
  // alone.
  if (highAskedFrame_ > lowAskedFrame_) soundLow = false;
  else soundHigh = false;
}

void FadeNightSound::swellAtGameStart(float seconds) {
  if (!gameStart) return;
  // From 0 at 0.05 per second the swell takes about 8 s.
  if (stepVolume(*source_, kSwellRate, seconds) >= kHighVolume) {
    gameStart = false;
    source_->setVolume(kHighVolume);
  }
}

}  // namespace brekka
