/*
 * Plays the start-up clip as a one-shot, waits in a sequence, then plays the clip already on the
 * source. Clip events reach the same two methods by name through the table in onAnimationEvent, so
 * the running sound can also be begun directly, without the start-up.
 */
#include "audio/generatorSound.h"

#include <array>
#include <string>

#include "audio/ClipOperations.h"
#include "audio/FaderSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void generatorSound::registerType(engine::ComponentRegistry& registry) {
  registry.add<generatorSound>()
      .field("generatorStart", &generatorSound::generatorStart)
      .field("generatorRun", &generatorSound::generatorRun);
}

void generatorSound::awake() { source_ = ownSoundSource(*this); }

void generatorSound::startGen() {
  if (!source_) return;
  // A missing clip is only logged; the sequence below still starts, so the running sound follows
  // after the 2 seconds either way.
  if (generatorStart) source_->playOneShot(*generatorStart, 1.0f);
  else engine::logLine("audio", engine::describe(*this) + ": generatorStart is not set");
  startSequence(startingUp());
}

engine::Sequence generatorSound::startingUp() {
  co_await engine::waitSeconds(kStartSeconds);
  runGen();
}

void generatorSound::runGen() {
  if (source_) source_->play();
}

bool generatorSound::onAnimationEvent(std::string_view operation) {
  static constexpr std::array<ClipOperation<generatorSound>, 2> kOperations{
      {{"startGen", &generatorSound::startGen}, {"runGen", &generatorSound::runGen}}};
  return runClipOperation(*this, operation, kOperations);
}

}  // namespace brekka
