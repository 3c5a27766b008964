/*
 * Plays a clip once on the owner's own sound source, or logs why it can't.
 */
#include "enemy/NoiseSound.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void playOnOwnSource(const engine::Component& owner, const engine::SoundClip* clip, std::string_view field) {
  auto* source = owner.object().getComponent<engine::AudioSource>();
  if (clip && source) {
    source->playOneShot(*clip);
    return;
  }
  // The clip is judged first, so when both clip and source are missing the log names only the
  // unset field.
  engine::logLine("enemy", engine::describe(owner) + ": " +
                               (clip ? "no sound source on its object" : std::string(field) + " is not set") +
                               ", so nothing plays");
}

}  // namespace brekka
