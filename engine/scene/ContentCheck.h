#pragma once
// The scene checker: every scene loads cleanly, and what components look up by name exists.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneIO.h"

namespace engine {

class Engine;

/// What the checker needs: the registry, the content folder and how to set up an engine for it.
struct ContentCheckSetup {
  const ComponentRegistry* registry = nullptr;
  std::filesystem::path contentRoot;
  /// Prepares a fresh engine (modules, asset loaders) before a scene is loaded into it.
  std::function<void(Engine&)> prepare;
  /// Where unset required references go when they are not to fail the check (test rooms that
  /// wire only what their tests need); nullptr counts them as problems.
  std::vector<SceneError>* unsetReferences = nullptr;
};

/// Loads each named scene (all of the build list when `scenes` is empty) with the same
/// validation as the game, then checks that every object name, tag and clip a component
/// declares it looks up is provided by some scene or template, and that no required reference
/// of a scene or template is left unset. Returns every problem found.
std::vector<SceneError> checkContent(const ContentCheckSetup& setup, const std::vector<std::string>& scenes);

}  // namespace engine
