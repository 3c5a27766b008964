#pragma once
// The primitive meshes on the GPU: made once when the renderer starts (PrimitiveMesh.h gives
// their shapes), drawn by name. Needs a current GL context.

#include <map>
#include <string>
#include <string_view>

namespace app {

/// One uploaded mesh: a vertex array with position (0), normal (1) and uv (2) attributes.
struct GpuMesh {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
  float radius = 0.0f;  ///< metres from the mesh's origin to its farthest vertex
};

/// Every mesh of engine::Renderer::kMeshes, uploaded at construction.
class MeshLibrary {
 public:
  /// Uploads every mesh; needs a current GL context.
  MeshLibrary();
  ~MeshLibrary();
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;

  /// The mesh of this name, or nullptr.
  const GpuMesh* find(std::string_view name) const;
  /// Binds the mesh and draws its triangles with the current program.
  static void draw(const GpuMesh& mesh);

 private:
  std::map<std::string, GpuMesh, std::less<>> meshes_;
};

}  // namespace app
