/*
 * Starts the source once and then leaves the volume to its callers. The class has no update, so
 * one fadeUp or fadeDown moves the volume by a single frame's step and a full fade needs a call in
 * every frame.
 */
#include "audio/PlayMusic.h"

#include "audio/ClipOperations.h"
#include "audio/FaderSource.h"
#include "engine/core/Time.h"

namespace brekka {

void PlayMusic::registerType(engine::ComponentRegistry& registry) {
  registry.add<PlayMusic>()
      .field("screenSound", &PlayMusic::screenSound)
      .field("volume", &PlayMusic::volume)
      .field("fading", &PlayMusic::fading);
}

void PlayMusic::awake() { source_ = ownSoundSource(*this); }

void PlayMusic::start() {
  if (source_) source_->play();
}

void PlayMusic::fadeUp() {
  // At 60 frames per second one call adds about 0.0033, so 0 to 1 takes about 5 s of calls.
  if (source_) stepVolume(*source_, kFadeRate, time().deltaTime());
}

void PlayMusic::fadeDown() {
  if (source_) stepVolume(*source_, -kFadeRate, time().deltaTime());
}

void PlayMusic::stopAudio() {
  if (source_) source_->stop();
}

bool PlayMusic::onAnimationEvent(std::string_view operation) {
  static constexpr std::array<ClipOperation<PlayMusic>, 3> kOperations{
      {{"fadeUp", &PlayMusic::fadeUp}, {"fadeDown", &PlayMusic::fadeDown}, {"stopAudio", &PlayMusic::stopAudio}}};
  return runClipOperation(*this, operation, kOperations);
}

}  // namespace brekka
