#pragma once
// A static triangle-mesh collider for level geometry: floors, stairs, walls.

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Triangles in the object's local space (scaled with it). Static only: on a rigid body it is
/// left out of the world with a log line. Give `vertices` and `triangles`, or a `primitive`.
class MeshCollider : public Collider {
 public:
  static constexpr std::string_view kTypeName = "MeshCollider";
  std::string_view typeName() const override { return kTypeName; }

  /// Corner points, local metres.
  std::vector<glm::vec3> vertices;
  /// Three indices into `vertices` per triangle.
  std::vector<int> triangles;
  /// Instead of vertices: "plane" (10 x 10 m in x and z, facing up), "quad" (1 x 1 m in x and y,
  /// facing -z) or "cube" (1 m edges). Empty when vertices are given.
  std::string primitive;

  /// The primitives a mesh collider knows, for messages and the scene checker.
  static const std::vector<std::string>& primitiveNames();
  /// The vertices used: the primitive's, or `vertices`.
  std::vector<glm::vec3> meshVertices() const;
  /// The triangle indices used: the primitive's, or `triangles`.
  std::vector<int> meshTriangles() const;

  void checkFields(FieldChecks& checks) const override;

 protected:
  std::unique_ptr<btCollisionShape> makeShape(glm::vec3 scale) const override;
  bool canMove() const override { return false; }
};

}  // namespace engine
