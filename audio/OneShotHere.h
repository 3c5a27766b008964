#pragma once
// One-shot sounds at a component's own position, as the sound banks play them.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"

namespace brekka {

/// Plays `clip` once at `owner`'s world position, fully positional at volume 1, on a temporary
/// "One shot audio" object that removes itself after the clip. A clip the scene left unset is
/// logged with its field name `field` and nothing plays. Called by the sound-bank operations.
void playOnceHere(const engine::Component& owner, const engine::SoundClip* clip, std::string_view field);

}  // namespace brekka
