#pragma once
// The bear-trap sweep of both end-of-day paths: every trap that has caught the player goes.

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Tags.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace brekka {

/// Destroys every active object tagged "BearTrapActivated". `beartraps` is left with one handle
/// per trap destroyed, each reading as unset. Called by endDay and playerCaughtUnderBed.
void sweepBearTraps(engine::Scene& scene, std::vector<engine::Ref<engine::SceneObject>>& beartraps);

}  // namespace brekka
