/*
 * Plays a clip at the owner's position without using a sound source of the owner, or logs which
 * field kept it silent.
 */
#include "audio/OneShotHere.h"

#include <string>

#include "engine/audio/OneShotAudio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace brekka {

void playOnceHere(const engine::Component& owner, const engine::SoundClip* clip, std::string_view field) {
  if (!clip) {
    engine::logLine("audio", engine::describe(owner) + ": " +
                                 std::string(field) + " is not set, so nothing plays");
    return;
  }
  // The clip is dereferenced here, so the null check has to come first.
  engine::playClipAtPoint(owner.scene(), *clip, owner.transform().position(), 1.0f);
}

}  // namespace brekka
