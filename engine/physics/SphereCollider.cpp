/*
 * Checks the radius and builds the Bullet sphere, whose single radius cannot follow an uneven
 * scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void SphereCollider::checkFields(FieldChecks& checks) const {
  if (radius <= 0.0f) checks.fail("radius", "a positive radius in metres");
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(glm::vec3 scale) const {
  // Mirrored axes count by size: radius 0.5 at scale (-3, 1, 2) gives 1.5.
  glm::vec3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(radius * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
