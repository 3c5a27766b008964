#pragma once
// The one sound source each music and ambience component acts on: the one on its own object.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace brekka {

/// The sound source on `owner`'s object, or nullptr after a log line naming the object and the
/// component (a missing source is a scene error). Called by the audio components in awake.
engine::AudioSource* ownSoundSource(const engine::Component& owner);

/// Changes the source's volume by `ratePerSecond` × `seconds` (the source clamps it to 0..1) and
/// returns the volume it now has. Called once per frame by the faders.
float stepVolume(engine::AudioSource& source, float ratePerSecond, float seconds);

}  // namespace brekka
