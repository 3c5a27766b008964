#pragma once
// A sphere collider.

#include <string_view>

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere of `radius` metres around `center`; scaled by the largest axis of its object's scale.
class SphereCollider : public Collider {
 public:
  static constexpr std::string_view kTypeName = "SphereCollider";
  std::string_view typeName() const override { return kTypeName; }

  /// Metres; must be positive.
  float radius = 0.5f;

  void checkFields(FieldChecks& checks) const override;

 protected:
  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;
};

}  // namespace engine
