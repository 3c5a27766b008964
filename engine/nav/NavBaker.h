#pragma once
// Recast bake of the navigation mesh, one tile of the grid at a time.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavSettings.h"
#include "engine/nav/NavTiles.h"

struct rcHeightfieldLayerSet;

namespace engine {

/// A bake that cannot give a mesh (no walkable geometry, bad settings, a world too large);
/// what() says why in words a level designer can act on.
struct NavBakeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Bakes scene geometry into tile-cache layers. For each tile it rasterizes the triangles that
/// reach into the tile or its border, drops what an agent cannot stand on (steep or wrongly wound
/// faces, low headroom, ledges), erodes the ground by the agent radius, splits it into layers
/// (floors above each other) and compresses each layer; tiles bake side by side on up to eight
/// cores. Called by NavigationWorld::bake.
class NavBaker {
 public:
  /// Throws NavBakeError when the settings cannot be baked with.
  NavBaker(const NavGeometry& geometry, const NavSettings& settings);

  /// The baked layers; throws NavBakeError when there is nothing walkable or Recast fails.
  NavTiles bake();

 private:
  struct TileInput {
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
  };
  struct LayerSetFree {
    void operator()(rcHeightfieldLayerSet* p) const;
  };
  struct TileLayers {
    std::vector<std::vector<unsigned char>> layers;  // compressed, in layer order
  };
  void markAreas();
  TileInput trianglesInTile(glm::vec2 low, glm::vec2 high) const;
  void bakeTiles(NavTiles& out) const;
  TileLayers bakeTile(int tx, int tz) const;
  std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> buildLayers(const TileInput& in,
                                                                   glm::vec3 low, glm::vec3 high,
                                                                   const std::string& tile) const;
  TileLayers compressLayers(const rcHeightfieldLayerSet& layers, int tx, int tz) const;

  const NavGeometry& geometry_;
  NavSettings settings_;
  int walkableHeight_ = 0;  // voxels
  int walkableClimb_ = 0;   // voxels
  int walkableRadius_ = 0;  // voxels
  int border_ = 0;          // voxels
  glm::vec3 low_{0.0f}, high_{0.0f};
  std::vector<unsigned char> areas_;         // per triangle: Recast area
  std::vector<glm::vec4> triangleBoundsXZ_;  // per triangle: min x, min z, max x, max z
};

}  // namespace engine
