#pragma once
// Test helper: a clip player with made-up clips of given names, for fixtures built in code.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

/// Adds a clip player to `object` with one empty clip of `length` seconds per name, each clip
/// kept in `engine`'s assets.
inline engine::ClipPlayer& addClips(engine::Engine& engine, engine::SceneObject& object,
                                    std::initializer_list<std::string_view> names, float length) {
  auto& clips = object.addComponent<engine::ClipPlayer>();
  for (std::string_view name : names) {
    auto made = std::make_unique<engine::AnimationClip>(std::string(name), length);
    clips.addClip(static_cast<const engine::AnimationClip&>(engine.assets().add(std::move(made))));
  }
  return clips;
}

}  // namespace testing_support
