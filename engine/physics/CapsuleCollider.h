#pragma once
// A capsule collider: a cylinder with half-sphere caps along one local axis.

#include <string_view>

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule around `center`, `height` metres long (caps included) along `direction`.
class CapsuleCollider : public Collider {
 public:
  static constexpr std::string_view kTypeName = "CapsuleCollider";
  std::string_view typeName() const override { return kTypeName; }

  /// Metres; must be positive. Scaled by the larger of the two cross axes.
  float radius = 0.5f;
  /// Full length including both caps, metres; must be positive (a sphere when at most 2 radius).
  float height = 2.0f;
  /// The local axis the capsule lies along: 0 for x, 1 for y, 2 for z.
  int direction = 1;

  void checkFields(FieldChecks& checks) const override;

 protected:
  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;
};

}  // namespace engine
