#pragma once
// Engine-internal (includes Detour): what a rebuilt tile's polygons are marked with.

#include <recastnavigation/DetourTileCache.h>

namespace engine {

/// Polygon flag of ground an agent may walk; agents' queries include only this flag.
inline constexpr unsigned short kNavWalkFlag = 0x01;

/// Maps the areas of a freshly built tile to polygon flags: walkable ground (the bake's only
/// area) gets kNavWalkFlag; any other area gets none, so queries never enter it. Carved
/// obstacle cells leave no polygon at all.
class NavMeshProcess final : public dtTileCacheMeshProcess {
 public:
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
               unsigned short* polyFlags) override;
};

}  // namespace engine
