/*
 * Flattens the direction to the target, then blends the current rotation toward it.
 */
#include "enemy/CreatureTurn.h"

#include "engine/core/Math.h"

namespace brekka {

void turnFlatToward(engine::Transform& self, glm::vec3 target, float factor) {
  glm::vec3 direction = target - self.position();
  direction.y = 0.0f;
  // A direction with almost no length gives no heading to look along.
  if (glm::dot(direction, direction) < 1e-8f) return;
  const glm::quat look = engine::lookRotation(direction, {0.0f, 1.0f, 0.0f});
  self.setRotation(engine::slerp(self.rotation(), look, factor));
}

}  // namespace brekka
