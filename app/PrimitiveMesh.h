#pragma once
// The vertex data of the renderer's primitive meshes, made on the CPU once at start-up.
//
// Sizes, around the object's origin: "box" a 1 m cube; "sphere" 1 m across; "cylinder" and
// "capsule" 1 m across and 2 m tall along y (as the capsule collider's defaults); "plane" a
// 1 m square in x and z facing +y. Triangles wind so that (b - a) × (c - a) points out of the
// surface; in the engine's left-handed view that is clockwise on screen when seen from outside.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace app {

/// One vertex: position and unit normal in the mesh's space, texture coordinate (v up).
struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

/// An indexed triangle list.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  ///< three per triangle
};

/// The mesh named `name` (one of engine::Renderer::kMeshes); empty for any other name.
MeshData makePrimitiveMesh(std::string_view name);

}  // namespace app
