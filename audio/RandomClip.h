#pragma once
// Lists of clips that a sound is picked from at random: the pick and the scene-file check.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

using ClipList = std::vector<const engine::SoundClip*>;

/// A clip of `clips` at a uniform random index in [0, size), drawn from the engine's random
/// source; nullptr after a log line naming `owner` and `field` when the list is empty or the
/// drawn entry holds no clip.
/// Called by the laugh and footstep components.
const engine::SoundClip* randomClip(const engine::Component& owner, const ClipList& clips, std::string_view field);

/// Fails `field` in a scene file when one of its entries names no clip.
void checkClipList(const ClipList& clips, const std::string& field, engine::FieldChecks& checks);

}  // namespace brekka
