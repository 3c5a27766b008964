#pragma once
// Scene-file registration of the animation module.

namespace engine {

class ComponentRegistry;

/// Registers ClipPlayer (fields "clips", "playOnStart"; the "animation" block) and
/// AnimationStateMachine (fields "states", "defaultState", "speed", "fadeLength").
/// Clips themselves are assets: see ClipParser.h for how scene and clip files define them.
void registerAnimationTypes(ComponentRegistry& registry);

}  // namespace engine
