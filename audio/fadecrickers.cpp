/*
 * Waits in a sequence begun by start, then lets update raise the own source's volume a little each
 * frame. The startFade flag links the two; nothing here clears it, so the stepping goes on at full
 * volume.
 */
#include "audio/fadecrickers.h"

#include "audio/FaderSource.h"
#include "engine/core/Time.h"

namespace brekka {

void fadecrickers::registerType(engine::ComponentRegistry& registry) {
  registry.add<fadecrickers>()
      .field("volume", &fadecrickers::volume)
      .field("startFade", &fadecrickers::startFade);
}

void fadecrickers::awake() { source_ = ownSoundSource(*this); }

void fadecrickers::start() { startSequence(delayedFade()); }

engine::Sequence fadecrickers::delayedFade() {
  co_await engine::waitSeconds(kDelaySeconds);
  startFade = true;
}

void fadecrickers::update() {
  if (source_ && startFade) stepVolume(*source_, kFadeRate, time().deltaTime());
}

}  // namespace brekka
