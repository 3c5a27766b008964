/*
 * Flags a rebuilt tile's polygons by area, so query filters can tell them apart.
 */
#include "engine/nav/NavMeshProcess.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

namespace engine {

void NavMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                             unsigned short* polyFlags) {
  for (int i = 0; i < params->polyCount; ++i) {
    // Both cases write, so no entry keeps an earlier value.
    polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kNavWalkFlag : 0;
  }
}

}  // namespace engine
