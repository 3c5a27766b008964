#pragma once
// Scene-file registration of the input components.

namespace engine {

class ComponentRegistry;

/// Registers TouchStick (block "stick") with its fields. Files are refused for a rectangle whose
/// anchors leave 0..1 or whose minimum exceeds its maximum. Called once at start-up.
void registerInputTypes(ComponentRegistry& registry);

}  // namespace engine
