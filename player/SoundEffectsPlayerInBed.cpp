/*
 * Plays startText on request through the sound source of its own object, which is looked up at
 * each call.
 */
#include "player/SoundEffectsPlayerInBed.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void SoundEffectsPlayerInBed::registerType(engine::ComponentRegistry& registry) {
  registry.add<SoundEffectsPlayerInBed>().field("startText", &SoundEffectsPlayerInBed::startText);
}

void SoundEffectsPlayerInBed::startTextSound() {
  auto* source = object().getComponent<engine::AudioSource>();
  // With either one missing, the call ends here and the source keeps its clip.
  if (!source || !startText) {
    engine::logLine("audio", engine::describe(*this) + " needs a sound source and startText");
    return;
  }
  source->clip = startText;
  source->play();
}

}  // namespace brekka
