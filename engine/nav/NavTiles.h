#pragma once
// A baked navigation mesh as the tile cache keeps it: compressed heightfield layers on a tile
// grid. This is what the bake produces, the cache stores and NavMesh is built from.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// The grid and the compressed layers of one baked mesh. Lengths in metres unless noted.
struct NavTiles {
  glm::vec3 origin{0.0f};    ///< world corner of tile (0, 0): the lowest x, y and z of the grid
  float cellSize = 0.0f;     ///< voxel width
  float cellHeight = 0.0f;   ///< voxel height
  int tileSize = 0;          ///< tile width in voxels
  int borderSize = 0;        ///< voxels each layer reaches past its tile on every side
  int tilesX = 0;            ///< tiles along x
  int tilesZ = 0;            ///< tiles along z
  int maxLayersPerTile = 0;  ///< most layers (floors above each other) of any one tile
  float agentHeight = 0.0f;
  float agentRadius = 0.0f;
  float agentClimb = 0.0f;
  float maxEdgeError = 0.0f;  ///< how far simplified outlines may stray from the voxels, voxels
  /// One tile-cache layer each: a dtTileCacheLayerHeader, then the LZ4-compressed grids.
  std::vector<std::vector<unsigned char>> layers;
};

}  // namespace engine
