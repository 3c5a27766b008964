#pragma once
// The bear-trap sweep of both end-of-day paths: every trap that has caught the player goes.

#include <string_view>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace brekka {

/// The tag a bear trap takes when it catches the player.
inline constexpr std::string_view kSprungBearTrapTag = "BearTrapActivated";

/// Destroys every active object tagged "BearTrapActivated". `beartraps` is left with one entry
/// per trap destroyed, each null: the objects are gone, and a kept pointer would dangle once they
/// are freed at the end of the frame. Called by endDay and playerCaughtUnderBed.
void sweepBearTraps(engine::Scene& scene, std::vector<engine::SceneObject*>& beartraps);

}  // namespace brekka
