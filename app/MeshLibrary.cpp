/*
 * Turns the built-in shapes into GPU buffers once, then hands them out by name for drawing. The
 * constructor and destructor make and free the GL objects, so both need the context to be current.
 */
#include "app/MeshLibrary.h"

#include <algorithm>
#include <cstddef>

#include <epoxy/gl.h>

#include "app/PrimitiveMesh.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

GpuMesh upload(const MeshData& data) {
  GpuMesh mesh;
  glGenVertexArrays(1, &mesh.vertexArray);
  glBindVertexArray(mesh.vertexArray);
  glGenBuffers(1, &mesh.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &mesh.indexBuffer);
  // The vertex array records this binding, so it must be made while that array is bound; a draw
  // then needs only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // Unbound so that later index buffer bindings do not change this mesh.
  glBindVertexArray(0);
  mesh.indexCount = static_cast<int>(data.indices.size());
  // The radius is measured from the origin, not the mesh's centre, so it bounds the mesh only
  // around that origin.
  for (const MeshVertex& v : data.vertices) mesh.radius = std::max(mesh.radius, glm::length(v.position));
  return mesh;
}

}  // namespace

MeshLibrary::MeshLibrary() {
  for (std::string_view name : engine::Renderer::kMeshes) meshes_.emplace(name, upload(makePrimitiveMesh(name)));
}

MeshLibrary::~MeshLibrary() {
  for (auto& [name, mesh] : meshes_) {
    glDeleteBuffers(1, &mesh.indexBuffer);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteVertexArrays(1, &mesh.vertexArray);
  }
}

const GpuMesh* MeshLibrary::find(std::string_view name) const {
  auto it = meshes_.find(name);
  return it == meshes_.end() ? nullptr : &it->second;
}

void MeshLibrary::draw(const GpuMesh& mesh) {
  glBindVertexArray(mesh.vertexArray);
  // With an index buffer bound, the null pointer means offset zero into that buffer.
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace app
