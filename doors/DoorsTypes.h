#pragma once
// Registers every component type of this folder for scene files.

#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Adds the folder's component types to the registry; the app calls it once.
void registerDoorsTypes(engine::ComponentRegistry& registry);

}  // namespace brekka
