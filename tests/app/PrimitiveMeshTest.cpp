/*
 * Builds the renderer's primitive meshes by name and checks their geometry without drawing. Each
 * mesh is measured against its expected box, and then its normals, indices and triangle winding
 * are checked. An unknown name must give an empty mesh.
 */
#include <gtest/gtest.h>

#include "app/PrimitiveMesh.h"
#include "engine/render/Renderer.h"

namespace {

struct Bounds {
  // The limits start inside out, so the first vertex replaces both.
  glm::vec3 min{1e9f}, max{-1e9f};
};

Bounds boundsOf(const app::MeshData& mesh) {
  Bounds b;
  for (const app::MeshVertex& v : mesh.vertices) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

}  // namespace

TEST(PrimitiveMesh, EveryMeshHasItsSizeAndFacesOutward) {
  struct Case {
    std::string_view name;
    glm::vec3 min, max;
  };
  const Case cases[] = {
      {"box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
      {"capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
      {"plane", {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
  };
  // A mesh added to the renderer's list without a case here fails at this line.
  ASSERT_EQ(std::size(cases), engine::Renderer::kMeshes.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app::MeshData mesh = app::makePrimitiveMesh(c.name);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    Bounds b = boundsOf(mesh);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(b.min[i], c.min[i], 1e-4f);
      EXPECT_NEAR(b.max[i], c.max[i], 1e-4f);
    }
    for (const app::MeshVertex& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    int wrong = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
      // Indices are checked before they are used to read vertices.
      ASSERT_LT(std::max({mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]}), mesh.vertices.size());
      glm::vec3 a = mesh.vertices[mesh.indices[t]].position, p = mesh.vertices[mesh.indices[t + 1]].position,
                q = mesh.vertices[mesh.indices[t + 2]].position;
      // The cross product points to the side from which the corners run counter-clockwise in
      // right-handed axes. It has no length when the triangle has no area, so the test below
      // catches both faults.
      glm::vec3 face = glm::cross(p - a, q - a);
      // Every shape is convex around its origin (the plane faces up): outward is away from it.
      glm::vec3 outward = c.name == "plane" ? glm::vec3(0, 1, 0) : (a + p + q) / 3.0f;
      if (!(glm::length(face) > 0.0f && glm::dot(face, outward) > 0.0f)) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "triangles degenerate or wound inward";
  }
  EXPECT_TRUE(app::makePrimitiveMesh("teapot").vertices.empty());
}
