#pragma once
// Scene-file registration of the navigation module's components.

namespace engine {

class ComponentRegistry;

/// Registers NavSource, NavAgent and NavObstacle with their fields and checks, and the object
/// blocks "navigation" (a NavSource), "navAgent" and "navObstacle", each holding one component.
/// Called once by whoever sets up the registry (the scene loader, the scene checker, tests).
void registerNavigationTypes(ComponentRegistry& registry);

}  // namespace engine
