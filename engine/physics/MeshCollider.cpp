/*
 * Builds a static Bullet triangle shape from one of three built-in meshes or from the component's
 * own vertices and indices. primitiveMesh decides which: a null result sends meshVertices and
 * meshTriangles to the component's fields. checkFields has to pass before makeShape runs, since
 * makeShape indexes the points without a bounds test; PhysicsWorld::addCollider keeps that order.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

struct Mesh {
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
};

// The winding sets the facing: corners 0, 2, 1 give edges (10, 0, 10) and (10, 0, 0), whose cross
// product (0, 100, 0) points up.
Mesh plane() { return {{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2}}; }

Mesh quad() {
  return {{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
          {0, 2, 1, 0, 3, 2}};
}

Mesh cube() {
  Mesh m;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: i = 5 (binary 101) gives (0.5, -0.5,
    // 0.5).
    m.vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
  }
  // Two triangles per face, in the order -z, +z, -y, +y, -x, +x, wound so the normals point
  // outward; the indices rely on the bit order above.
  m.triangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  return m;
}

// The meshes are built on first use and last until exit, so the pointer may be kept. A new name
// also belongs in primitiveNames and in the message in checkFields.
const Mesh* primitiveMesh(const std::string& name) {
  static const Mesh kPlane = plane();
  static const Mesh kQuad = quad();
  static const Mesh kCube = cube();
  if (name == "plane") return &kPlane;
  if (name == "quad") return &kQuad;
  if (name == "cube") return &kCube;
  return nullptr;
}

// The shape reads its triangles from the mesh; the holder is a base so the mesh outlives it.
struct MeshHolder {
  std::unique_ptr<btTriangleMesh> mesh;
};

class OwningMeshShape : private MeshHolder, public btBvhTriangleMeshShape {
 public:
  // Bullet builds its tree in this constructor, so the mesh must already hold its triangles.
  explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> filled)
      : MeshHolder{std::move(filled)}, btBvhTriangleMeshShape(MeshHolder::mesh.get(), true) {}
};

}  // namespace

const std::vector<std::string>& MeshCollider::primitiveNames() {
  static const std::vector<std::string> kNames{"plane", "quad", "cube"};
  return kNames;
}

std::vector<glm::vec3> MeshCollider::meshVertices() const {
  const Mesh* p = primitiveMesh(primitive);
  return p ? p->vertices : vertices;
}

std::vector<int> MeshCollider::meshTriangles() const {
  const Mesh* p = primitiveMesh(primitive);
  return p ? p->triangles : triangles;
}

void MeshCollider::checkFields(FieldChecks& checks) const {
  if (!primitive.empty()) {
    if (!primitiveMesh(primitive)) checks.fail("primitive", "one of plane, quad, cube");
    if (!vertices.empty() || !triangles.empty()) {
      checks.fail("primitive", "either a primitive or vertices and triangles, not both");
    }
    return;
  }
  if (triangles.empty()) {
    checks.fail("triangles", "at least one triangle (three vertex indices)");
  } else if (triangles.size() % 3 != 0) {
    checks.fail("triangles", "three vertex indices per triangle");
  }
  // Without vertices the count is 0 and every index fails.
  int count = static_cast<int>(vertices.size());
  bool inRange = std::all_of(triangles.begin(), triangles.end(),
                             [count](int i) { return i >= 0 && i < count; });
  if (!inRange) {
    checks.fail("triangles", "vertex indices from 0 to " + std::to_string(count - 1) + " (" +
                                 std::to_string(count) + " vertices)");
  }
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(glm::vec3 scale) const {
  std::vector<glm::vec3> points = meshVertices();
  std::vector<int> indices = meshTriangles();
  auto mesh = std::make_unique<btTriangleMesh>();
  // Written as i + 2 < size because size - 2 would wrap round on an empty list.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    auto corner = [&](std::size_t k) {
      // The scale is baked into the corners, so a new scale needs a new shape.
      return physics_detail::toBullet(points[indices[i + k]] * scale);
    };
    mesh->addTriangle(corner(0), corner(1), corner(2));
  }
  return std::make_unique<OwningMeshShape>(std::move(mesh));
}

}  // namespace engine
