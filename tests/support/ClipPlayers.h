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

/// The empty clip `name` of `length` seconds in `engine`'s assets, made on first use: an asset
/// added again under its name would replace, and free, the one players already hold.
inline const engine::AnimationClip& madeUpClip(engine::Engine& engine, std::string_view name, float length) {
  if (const auto* made = engine.assets().find<engine::AnimationClip>(name)) return *made;
  auto made = std::make_unique<engine::AnimationClip>(std::string(name), length);
  return static_cast<const engine::AnimationClip&>(engine.assets().add(std::move(made)));
}

/// Adds a clip player to `object` with one empty clip of `length` seconds per name (a clip of a
/// name already made is shared, whatever its length).
template <typename Names = std::initializer_list<std::string_view>>
engine::ClipPlayer& addClips(engine::Engine& engine, engine::SceneObject& object, const Names& names, float length) {
  auto& clips = object.addComponent<engine::ClipPlayer>();
  for (std::string_view name : names) clips.addClip(madeUpClip(engine, name, length));
  return clips;
}

}  // namespace testing_support
