#pragma once
// Wiring shared by the game and the content tools: component types and engine modules.

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"

namespace app {

/// Registers every component type and block of the engine modules and of the game.
void registerAllComponentTypes(engine::ComponentRegistry& registry);

/// Adds the headless modules and the asset loaders for `contentRoot` to a fresh engine.
void prepareEngine(engine::Engine& engine, const std::filesystem::path& contentRoot);

}  // namespace app
