/*
 * Scrolls two water textures by writing material offsets computed afresh each frame from the
 * running time, so no state is kept between frames.
 */
#include "doors/WaterMovement.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace brekka {
namespace {

constexpr float kSwayRate = 0.2f, kSwayReach = 0.05f, kFlowX = 0.2f, kFlowY = 1.3f;

float fraction(float x) { return x - std::floor(x); }

}  // namespace

void WaterMovement::registerType(engine::ComponentRegistry& registry) {
  registry.add<WaterMovement>()
      .field("waterSurface", &WaterMovement::waterSurface)
      .field("pipeWater", &WaterMovement::pipeWater);
}

void WaterMovement::update() {
  const auto t = static_cast<float>(time().time);
  const float sway = kSwayReach * engine::pingPong(kSwayRate * t, 1.0f);
  if (waterSurface) waterSurface->material().textureOffset = {sway, sway};
  // Whole pictures are dropped, keeping the offset in 0 to 1: at 2 s the second one is 2.6, stored
  // as 0.6.
  if (pipeWater) pipeWater->material().textureOffset = {fraction(kFlowX * t), fraction(kFlowY * t)};
}

}  // namespace brekka
