#pragma once
// The sound of a noise source: played once on the sound source of the source's own object.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"

namespace brekka {

/// Plays `clip` once (over whatever plays) on the AudioSource of `owner`'s object. A clip the
/// scene left unset, or a missing sound source, is logged naming `field`, and nothing plays.
/// Called by the noise sources and the clock.
void playOnOwnSource(const engine::Component& owner, const engine::SoundClip* clip, std::string_view field);

}  // namespace brekka
