#pragma once
// One ray cast through the Bullet world. Module-internal: PhysicsWorld's casts use it.

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"

class btCollisionWorld;

namespace engine {

/// A ray from `from` along unit `direction` for `length` metres, hitting colliders on a layer of
/// `layers` (and triggers when `triggers` is set).
class RayQuery {
 public:
  RayQuery(btCollisionWorld& world, glm::vec3 from, glm::vec3 direction, float length,
           LayerMask layers, bool triggers);
  /// The nearest hit.
  std::optional<RaycastHit> nearest() const;
  /// The nearest hit of every collider on the ray, in no particular order.
  std::vector<RaycastHit> all() const;

 private:
  btCollisionWorld& world_;
  glm::vec3 from_;
  glm::vec3 direction_;
  float length_;
  LayerMask layers_;
  bool triggers_;
};

}  // namespace engine
