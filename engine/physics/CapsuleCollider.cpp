/*
 * Turns the capsule's fields and the object's scale into one of Bullet's three axis-aligned
 * capsule shapes.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void CapsuleCollider::checkFields(FieldChecks& checks) const {
  if (radius <= 0.0f) checks.fail("radius", "a positive radius in metres");
  if (height <= 0.0f) checks.fail("height", "a positive height in metres");
  if (direction < 0 || direction > 2) checks.fail("direction", "0 (x), 1 (y) or 2 (z)");
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(glm::vec3 scale) const {
  // A mirrored object has a negative scale, which would otherwise give a negative radius.
  glm::vec3 s = glm::abs(scale);
  float across = direction == 0   ? std::max(s.y, s.z)
                 : direction == 1 ? std::max(s.x, s.z)
                                  : std::max(s.x, s.y);
  // With radius 0.5, height 2, direction 1 and scale (1, 2, 3), across is 3 and r is 1.5; the caps
  // take 3 of the scaled height of 4, leaving a cylinder of 1.
  float r = radius * across;
  // Bullet's capsule height is the cylinder between the caps.
  float cylinder = std::max(height * s[direction] - 2.0f * r, 0.0f);
  if (direction == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (direction == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace engine
