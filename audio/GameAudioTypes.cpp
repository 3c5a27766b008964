/*
 * Makes the audio components known to the engine's registry in one call, by passing the registry
 * to the static registerType of one class after another.
 */
#include "audio/GameAudioTypes.h"

#include "audio/BrekkaFootstep.h"
#include "audio/BrekkaSounds.h"
#include "audio/ChaseMusicFaders.h"
#include "audio/FadeHuntMusic.h"
#include "audio/FadeNightSound.h"
#include "audio/PlayMusic.h"
#include "audio/SoundTriggers.h"
#include "audio/StopAllSound.h"
#include "audio/backgroundSound.h"
#include "audio/fadeMusic.h"
#include "audio/fadecrickers.h"
#include "audio/generatorSound.h"
#include "audio/soundEffects.h"
#include "audio/soundEffects2.h"

namespace brekka {

void registerGameAudioTypes(engine::ComponentRegistry& registry) {
  // Defining registerType on a class does not call it; a new audio component joins this list
  // through a line of its own.
  backgroundSound::registerType(registry);
  soundEffects::registerType(registry);
  soundEffects2::registerType(registry);
  BrekkaSounds::registerType(registry);
  BrekkaFootstep::registerType(registry);
  FadeNightSound::registerType(registry);
  FadeHuntMusic::registerType(registry);
  fadeMusic::registerType(registry);
  PlayMusic::registerType(registry);
  generatorSound::registerType(registry);
  StopAllSound::registerType(registry);
  fadecrickers::registerType(registry);
  // The two chase faders are registered as concrete classes. Their base ChaseMusicFader has no
  // registerType, so each of them lists the shared fields itself.
  fadeUpDownBrekkaHunt::registerType(registry);
  fadeUpDownTeddyMusic::registerType(registry);
  TriggerNightSoundHigh::registerType(registry);
  TriggerNightSoundLow::registerType(registry);
  fadeBGsounds::registerType(registry);
  fadeBGsoundsBR::registerType(registry);
  triggerForestSound::registerType(registry);
}

}  // namespace brekka
