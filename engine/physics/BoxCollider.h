#pragma once
// A box collider: an oriented box around the collider's centre.

#include <string_view>

#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` metres (scaled with its object), centred on `center`.
class BoxCollider : public Collider {
 public:
  static constexpr std::string_view kTypeName = "BoxCollider";
  std::string_view typeName() const override { return kTypeName; }

  /// Full edge lengths along the object's local axes, metres; each must be positive.
  glm::vec3 size{1.0f};

  void checkFields(FieldChecks& checks) const override;

 protected:
  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;
};

}  // namespace engine
