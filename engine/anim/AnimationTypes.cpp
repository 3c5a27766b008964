/*
 * Describes the two animation components to the registry, giving each its scene fields and a check
 * over the values read. The checks report through FieldChecks and go on, so one component can
 * yield several messages.
 */
#include "engine/anim/AnimationTypes.h"

#include <cmath>
#include <set>

#include "engine/anim/AnimationStateField.h"
#include "engine/anim/AnimationStateMachine.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Compares clips by name, not by pointer, because a clip is played by its name. With the names
// open, shut, open the error lands on clips[2], the repeat.
void checkPlayer(const ClipPlayer& p, FieldChecks& c) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < p.clips.size(); ++i) {
    std::string at = "clips[" + std::to_string(i) + "]";
    // An entry that did not resolve has its error already.
    if (p.clips[i] && !names.insert(p.clips[i]->name()).second) c.fail(at, "a clip not listed before");
  }
}

void checkMachine(const AnimationStateMachine& m, FieldChecks& c) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < m.states.size(); ++i) {
    const AnimationState& s = m.states[i];
    std::string at = "states[" + std::to_string(i) + "]";
    // Missing names and clips are reported as the states are read.
    if (!s.name.empty() && !names.insert(s.name).second) c.fail(at + ".name", "a state name not used before");
    // Zero and negative speeds pass, since 0 freezes a state and a negative one plays backward;
    // only NaN and infinity fail.
    if (!std::isfinite(s.speed)) c.fail(at + ".speed", "a finite speed");
  }
  // Must follow the loop, which fills the set with the states' names. An unnamed state is not in
  // it and cannot be the default.
  if (!m.defaultState.empty() && !names.count(m.defaultState)) c.fail("defaultState", "the name of one of the states, or \"\"");
  if (!std::isfinite(m.speed)) c.fail("speed", "a finite speed");
  // A length of 0 passes and makes the machine cut between clips.
  if (!(m.fadeLength >= 0.0f) || !std::isfinite(m.fadeLength)) c.fail("fadeLength", "a fade length in seconds, 0 or more");
}

}  // namespace

void registerAnimationTypes(ComponentRegistry& registry) {
  registry.add<ClipPlayer>()
      .field("clips", &ClipPlayer::clips)
      .field("playOnStart", &ClipPlayer::playOnStart)
      .check(checkPlayer);
  registry.add<AnimationStateMachine>()
      .field("states", &AnimationStateMachine::states)
      .field("defaultState", &AnimationStateMachine::defaultState)
      .field("speed", &AnimationStateMachine::speed)
      .field("fadeLength", &AnimationStateMachine::fadeLength)
      .check(checkMachine);
  registry.addBlock({"animation", false, {{"clipPlayer", std::string(ClipPlayer::kTypeName)}}});
}

}  // namespace engine
