#pragma once
// Wiring shared by the game and the content tools: component types, modules and asset loaders.

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace app {

/// Registers every component type and block of the engine modules and of the game.
void registerAllComponentTypes(engine::ComponentRegistry& registry);

/// Which backends the modules get: recording and silent ones, or the desktop's own.
enum class Backends { Headless, Desktop };

/// Where the sound loader looks for "<name>.wav" or ".ogg", in order: `contentRoot`/sounds,
/// then the sounds tools/soundgen wrote at build time (a content file overrides a generated one).
std::vector<std::filesystem::path> soundFolders(const std::filesystem::path& contentRoot);

/// Adds every engine module to a fresh engine, in frame order, and the asset loaders that read
/// sounds (from soundFolders()), clips (`contentRoot`/clips), and textures and UI pictures
/// (both from `contentRoot`/pictures).
void prepareEngine(engine::Engine& engine, const std::filesystem::path& contentRoot,
                   Backends backends = Backends::Headless);

/// Adds the scene module over `contentRoot`, with navigation baked for every scene it loads.
engine::SceneManager& addSceneManager(engine::Engine& engine, const engine::ComponentRegistry& registry,
                                      const std::filesystem::path& contentRoot);

}  // namespace app
