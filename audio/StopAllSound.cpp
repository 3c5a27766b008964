/*
 * Routes two clip-event names and two direct calls into one switch on the engine's audio system.
 * Both directions go through setPaused, which looks the system up on every call and keeps no state
 * here, so repeating a call just sends the same value again.
 */
#include "audio/StopAllSound.h"

#include "audio/ClipOperations.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace brekka {

void StopAllSound::registerType(engine::ComponentRegistry& registry) { registry.add<StopAllSound>(); }

void StopAllSound::stopSounds() { setPaused(true); }

void StopAllSound::startSounds() { setPaused(false); }

bool StopAllSound::onAnimationEvent(std::string_view operation) {
  static constexpr std::array<ClipOperation<StopAllSound>, 2> kOperations{
      {{"stopSounds", &StopAllSound::stopSounds}, {"startSounds", &StopAllSound::startSounds}}};
  return runClipOperation(*this, operation, kOperations);
}

void StopAllSound::setPaused(bool paused) {
  auto* world = engine().system<engine::AudioWorld>();
  // Without an AudioWorld the request is logged and dropped; it is not tried again later.
  if (!world) {
    engine::logLine("audio", "StopAllSound: the engine has no audio, so there is nothing to pause");
    return;
  }
  world->setPaused(paused);
}

}  // namespace brekka
