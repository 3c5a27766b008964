#include "audio/StopAllSound.h"

#include "engine/audio/AudioWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace brekka {

void StopAllSound::registerType(engine::ComponentRegistry& registry) { registry.add<StopAllSound>(); }

void StopAllSound::stopSounds() { setPaused(true); }

void StopAllSound::startSounds() { setPaused(false); }

void StopAllSound::setPaused(bool paused) {
  auto* world = engine().system<engine::AudioWorld>();
  if (!world) {
    engine::logLine("audio", "StopAllSound: the engine has no audio, so there is nothing to pause");
    return;
  }
  world->setPaused(paused);
}

}  // namespace brekka
