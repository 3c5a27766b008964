#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void BoxCollider::checkFields(FieldChecks& checks) const {
  if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) {
    checks.fail("size", "three positive numbers (edge lengths in metres)");
  }
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(glm::vec3 scale) const {
  glm::vec3 half = glm::abs(size * scale) * 0.5f;
  auto box = std::make_unique<btBoxShape>(physics_detail::toBullet(half));
  // Bullet rounds a box's edges by its margin, taken from inside; thin boxes need a thin one.
  float smallest = std::min({half.x, half.y, half.z});
  box->setMargin(std::min(box->getMargin(), 0.5f * smallest));
  return box;
}

}  // namespace engine
