/*
 * Plays random footstep clips one after another while walking is switched on. walk() only raises
 * startWalking; update() turns it into a footstep() sequence, and step stays true until that
 * sequence's wait ends, so repeated walk() calls never overlap two sequences.
 */
#include "player/FootstepScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void FootstepScript::registerType(engine::ComponentRegistry& registry) {
  using T = FootstepScript;
  registry.add<T>()
      .field("footstepConcrete", &T::footstepConcrete)
      .field("step", &T::step)
      .field("startWalking", &T::startWalking)
      .field("audioStepLengthWalk", &T::audioStepLengthWalk)
      .check([](const T& c, engine::FieldChecks& checks) {
        // The negated comparison makes NaN fail as well.
        if (!(c.audioStepLengthWalk >= 0.0f)) checks.fail("audioStepLengthWalk", "a step length of 0 s or more");
      });
}

void FootstepScript::awake() {
  source_ = object().getComponent<engine::AudioSource>();
  if (!source_) engine::logLine("player", engine::describe(*this) + " has no sound source");
}

void FootstepScript::walk() { startWalking = true; }

// A step still waiting for its length would clear `step` under the next walk's steps: it goes too.
void FootstepScript::stopwalk() {
  step = false;
  startWalking = false;
  stopAllSequences();
  if (source_) source_->stop();
}

void FootstepScript::update() {
  if (!startWalking || step) return;
  step = true;
  startSequence(footstep());
}

engine::Sequence FootstepScript::footstep() {
  // Without a source, a clip list or a clip in the chosen slot the step is silent but still waits
  // its length, so the rhythm holds.
  if (source_ && !footstepConcrete.empty()) {
    const engine::SoundClip* clip = footstepConcrete[random().range(0, static_cast<int>(footstepConcrete.size()))];
    if (clip) source_->playOneShot(*clip, 1.0f);
  }
  co_await engine::waitSeconds(audioStepLengthWalk);
  step = false;
}

}  // namespace brekka
