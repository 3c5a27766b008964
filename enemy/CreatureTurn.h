#pragma once
// How the small creatures of the house turn: damped, about the vertical only.

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace brekka {

/// Turns `self` a step toward `target` (world point) about the vertical: a spherical blend from
/// its rotation to the level look at the target, by `factor` (frame time × damping, clamped to
/// 0..1). A target straight above or below leaves it as it is. Called every frame by the spider
/// and the mannequin.
void turnFlatToward(engine::Transform& self, glm::vec3 target, float factor);

}  // namespace brekka
