#pragma once
// Registers the noise sources, the clock and the self-removing marker for scene files.

#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Adds every noise component type to the registry; the app calls it once.
void registerNoiseTypes(engine::ComponentRegistry& registry);

}  // namespace brekka
