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

/// One scene to check: a scene of the build list by `name`, or, when `file` is set, the scene
/// in that file, listed or not (its templates and assets still come from the content folder).
struct SceneToCheck {
  std::string name;
  std::filesystem::path file;
};

/// Loads each scene given (all of the build list when `scenes` is empty) with the same
/// validation as the game, then checks that every object name, tag and clip a component
/// declares it looks up is provided by some scene or template, and that no required reference
/// of a scene or template is left unset. Returns every problem found; the loads log none of
/// them, so that the caller prints each once.
std::vector<SceneError> checkContent(const ContentCheckSetup& setup, const std::vector<SceneToCheck>& scenes);

/// The registered component types that no scene of the build list and no template file of the
/// content folder uses (templates placed in templates and children included), sorted. Problems
/// that kept a scene from loading go to `errors`; such a scene counts for nothing.
std::vector<std::string> unwiredTypes(const ContentCheckSetup& setup, std::vector<SceneError>& errors);

}  // namespace engine
