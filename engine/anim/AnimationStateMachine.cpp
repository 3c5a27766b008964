/*
 * Plays named states through the ClipPlayer on the same object. awake() hands over the clips,
 * start() plays the default state, and update() keeps the clip's speed in step with the machine.
 * The current state is kept by name and looked up again each time, so it holds no pointer into the
 * states vector.
 */
#include "engine/anim/AnimationStateMachine.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

const AnimationState* AnimationStateMachine::state(std::string_view name) const {
  for (const AnimationState& s : states) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// Offers the states' clips on each call, so a state added after awake() can still be played.
ClipPlayer* AnimationStateMachine::player() {
  ClipPlayer* found = object().getComponent<ClipPlayer>();
  if (!found) {
    logLine("anim", describe(*this) +
                        " has no ClipPlayer on its object to play its states");
    return nullptr;
  }
  // The states' clips need not be listed on the player twice.
  for (const AnimationState& s : states) {
    if (s.clip) found->addClip(*s.clip);
  }
  return found;
}

void AnimationStateMachine::awake() { player(); }

void AnimationStateMachine::start() {
  if (!defaultState.empty()) play(defaultState);
}

bool AnimationStateMachine::play(std::string_view name) {
  const AnimationState* s = state(name);
  if (!s || !s->clip) {
    logLine("anim", describe(*this) + ": no state named \"" +
                        std::string(name) + "\" with a clip");
    return false;
  }
  ClipPlayer* p = player();
  if (!p) return false;
  current_ = s->name;
  // Set before the clip starts, so it begins at the right speed: a state speed of 1.5 and a
  // machine speed of 0.5 give 0.75.
  p->setSpeed(s->clip->name(), s->speed * speed);
  return fadeLength > 0.0f ? p->crossFade(s->clip->name(), fadeLength) : p->play(s->clip->name());
}

void AnimationStateMachine::update() {
  // The machine's speed may change any time (a menu freezes its panel with 0).
  const AnimationState* s = state(current_);
  // Skips player() because this runs every update: a missing ClipPlayer would be logged each time.
  ClipPlayer* p = s && s->clip ? object().getComponent<ClipPlayer>() : nullptr;
  if (p) p->setSpeed(s->clip->name(), s->speed * speed);
}

}  // namespace engine
