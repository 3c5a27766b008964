#pragma once
// The triangles a navigation bake reads, gathered from the scene in world space.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Scene;

/// World-space triangles with one role each. Walkable triangles are wound clockwise seen from
/// above (their upper side), as Recast tests a walkable face under this left-handed convention.
struct NavGeometry {
  std::vector<float> vertices;          ///< x, y, z per vertex, world metres
  std::vector<int> triangles;           ///< three vertex indices per triangle
  std::vector<unsigned char> walkable;  ///< per triangle: 1 walkable, 0 blocking

  /// Adds a box of full `size` centred at `center` in the local space that `toWorld` places.
  void addBox(const glm::mat4& toWorld, glm::vec3 center, glm::vec3 size, bool isWalkable);
  /// Adds a local triangle mesh; a mirroring `toWorld` has its windings flipped back.
  void addMesh(const glm::mat4& toWorld, const std::vector<glm::vec3>& localVertices,
               const std::vector<int>& localTriangles, bool isWalkable);

  /// Vertices and triangles so far.
  int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
  int triangleCount() const { return static_cast<int>(walkable.size()); }
  /// True when at least one triangle is walkable.
  bool hasWalkable() const;
  /// Smallest and largest corner of every vertex; zero for no geometry.
  glm::vec3 boundsMin() const;
  glm::vec3 boundsMax() const;
  /// Hash of the vertices, triangles and roles, part of the cache key.
  std::uint64_t hash() const;
};

/// Gathers every enabled NavSource on an active object of the scene into world triangles. A source
/// with bad fields is skipped with a log line naming its object. The one place that decides what
/// the bake reads: other shape providers (colliders) can be added here.
NavGeometry gatherNavGeometry(const Scene& scene);

}  // namespace engine
