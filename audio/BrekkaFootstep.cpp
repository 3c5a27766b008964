/*
 * Plays a random footstep clip when the animation event "step" arrives. awake() fetches the sound
 * source that step() needs, and walkGrus picks which of the two clip lists is used.
 */
#include "audio/BrekkaFootstep.h"

#include "audio/FaderSource.h"

namespace brekka {

void BrekkaFootstep::registerType(engine::ComponentRegistry& registry) {
  registry.add<BrekkaFootstep>()
      .field("footstepBrekka", &BrekkaFootstep::footstepBrekka)
      .field("footstepGrusBrekka", &BrekkaFootstep::footstepGrusBrekka)
      .field("walkGrus", &BrekkaFootstep::walkGrus)
      .check([](const BrekkaFootstep& f, engine::FieldChecks& checks) {
        checkClipList(f.footstepBrekka, "footstepBrekka", checks);
        checkClipList(f.footstepGrusBrekka, "footstepGrusBrekka", checks);
      });
}

void BrekkaFootstep::awake() { source_ = ownSoundSource(*this); }

void BrekkaFootstep::step() {
  // Without a source, or when randomClip() gives no clip, the step is silent.
  if (!source_) return;
  const engine::SoundClip* footstep = walkGrus ? randomClip(*this, footstepGrusBrekka, "footstepGrusBrekka")
                                               : randomClip(*this, footstepBrekka, "footstepBrekka");
  if (footstep) source_->playOneShot(*footstep, 1.0f);
}

bool BrekkaFootstep::onAnimationEvent(std::string_view operation) {
  // False tells the caller that this component did not handle the event.
  if (operation != "step") return false;
  step();
  return true;
}

}  // namespace brekka
