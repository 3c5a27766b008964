/*
 * Registers the listener with the audio world while it is enabled; joined_ makes leaving happen
 * once, whether disabling or destruction comes first, and keeps a listener without a world inert.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

AudioListener::~AudioListener() { onDisable(); }

void AudioListener::awake() {
  world_ = engine().system<AudioWorld>();
  if (!world_) {
    logLine("audio", describe(*this) + ": the engine has no AudioWorld");
  }
}

void AudioListener::onEnable() {
  if (!world_) return;
  world_->addListener(*this);
  joined_ = true;
}

void AudioListener::onDisable() {
  if (!joined_) return;
  world_->removeListener(*this);
  joined_ = false;
}

}  // namespace engine
