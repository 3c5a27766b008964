#pragma once
// How a state of an AnimationStateMachine is written in scene files:
// {"name": "walk", "clip": "<clip name>", "speed": 1}.

#include "engine/anim/AnimationStateMachine.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<AnimationState> {
  static std::string expected() { return "a state {\"name\", \"clip\", \"speed\"}"; }
  static void read(AnimationState& out, const Json& v, SceneReader& r, const std::string& path);
  static Json write(const AnimationState& v, SceneWriter& w);
};

}  // namespace engine
