/*
 * Finds the source a component acts on and moves its volume in steps scaled by time.
 */
#include "audio/FaderSource.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace brekka {

engine::AudioSource* ownSoundSource(const engine::Component& owner) {
  auto* source = owner.object().getComponent<engine::AudioSource>();
  if (!source) {
    engine::logLine("audio", engine::describe(owner) +
                                 " has no sound source, so it does nothing");
  }
  return source;
}

float stepVolume(engine::AudioSource& source, float ratePerSecond, float seconds) {
  source.setVolume(source.volume() + ratePerSecond * seconds);
  // Read back instead of computed, so callers compare the clamped value: 0.01 lowered by 0.02
  // returns 0.
  return source.volume();
}

}  // namespace brekka
