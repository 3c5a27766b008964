#pragma once
// The settings of the navigation module: the agent the mesh is baked for, the voxel grid, the
// tile cache and where baked meshes are cached.

#include <filesystem>

#include <glm/glm.hpp>

namespace engine {

/// The cache folder used when NavSettings names none: "$XDG_CACHE_HOME/brekka/navmesh", else
/// "$HOME/.cache/brekka/navmesh"; empty (no cache) when neither variable is an absolute path.
std::filesystem::path defaultNavCacheFolder();

/// How the NavigationWorld bakes and queries its mesh. Lengths are metres, angles degrees.
/// Changes apply at the next bake.
struct NavSettings {
  float agentRadius = 0.35f;  ///< clearance kept from walls, edges and obstacles
  float agentHeight = 1.8f;   ///< headroom an agent needs
  float agentClimb = 0.35f;   ///< highest step an agent walks up or down
  float maxSlope = 45.0f;     ///< steepest walkable floor, degrees from level
  float cellSize = 0.1f;      ///< width of one voxel of the bake
  float cellHeight = 0.05f;   ///< height of one voxel of the bake
  int tileSize = 48;          ///< width of one tile of the tile cache, in voxels

  int maxObstacles = 256;        ///< carving obstacles the tile cache holds at once
  int tileRebuildsPerFrame = 8;  ///< tiles the tile cache rebuilds per frame at most

  /// Half-size of the box searched around a destination for its nearest walkable point.
  glm::vec3 destinationSearchExtents{25.0f, 10.0f, 25.0f};
  /// Half-size of the box searched around an agent's object for the mesh it stands on.
  glm::vec3 placementSearchExtents{1.0f, 2.0f, 1.0f};

  /// Folder of the baked-mesh cache; empty switches the cache off.
  std::filesystem::path cacheFolder = defaultNavCacheFolder();
};

}  // namespace engine
