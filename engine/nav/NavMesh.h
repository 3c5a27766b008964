#pragma once
// The navigation mesh at run time: Detour's tiled mesh, the tile cache that carves obstacles
// into it, and the query object that searches it. Owned by NavigationWorld; single-threaded.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavPath.h"
#include "engine/nav/NavTiles.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
class dtTileCache;

namespace engine {

class NavMeshProcess;
class NavTileAllocator;
class NavTileCompressor;

/// A point on walkable ground and the Detour polygon reference of the polygon under it.
struct NavPoint {
  glm::vec3 position{0.0f};
  std::uint32_t polygon = 0;
};

/// The polygons a path crosses, from the start's polygon to the end's, and its end point.
struct NavPolygonPath {
  std::vector<std::uint32_t> polygons;
  glm::vec3 end{0.0f};  ///< the goal, or the nearest reachable point to it when partial
  NavPathStatus status = NavPathStatus::Invalid;
};

/// Detour's mesh with its tile cache and one query object.
class NavMesh {
 public:
  /// Polygons a path may cross; a longer path comes back partial.
  static constexpr int kMaxPathPolygons = 512;

  /// Builds the mesh from baked layers. Throws std::runtime_error when the layers do not fit the
  /// grid (the last check on a cache file that passed its checksum).
  NavMesh(const NavTiles& tiles, int maxObstacles);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// The nearest point on walkable ground in the box of half-size `halfExtents` around `point`.
  std::optional<NavPoint> nearest(glm::vec3 point, glm::vec3 halfExtents) const;
  /// The polygons from `start` toward `goal`; partial, ending at the nearest reachable point,
  /// when `goal` cannot be reached.
  NavPolygonPath findPolygonPath(const NavPoint& start, const NavPoint& goal) const;
  /// A straight-segment path between the ground points nearest `from` and `to`, each searched
  /// in the box of half-size `halfExtents`.
  NavPath findPath(glm::vec3 from, glm::vec3 to, glm::vec3 halfExtents) const;

  /// Adds a carving cylinder standing on `bottom`, metres. Carved shapes are grown by the agent
  /// radius (agents keep their clearance) and reach down by the climb height (so a shape resting
  /// on a floor covers it). The id, or nullopt when the tile cache cannot take it this frame.
  std::optional<std::uint32_t> addCylinder(glm::vec3 bottom, float radius, float height);
  /// Adds a carving box turned by `yawRadians` about y (a positive yaw turns +z toward +x).
  std::optional<std::uint32_t> addBox(glm::vec3 center, glm::vec3 halfExtents, float yawRadians);
  /// Removes an obstacle; when the tile cache's queue is full it is retried at the next update.
  void removeObstacle(std::uint32_t id);
  /// Runs the tile cache: queued obstacle changes, then up to `maxTileBuilds` tile rebuilds.
  /// True when the mesh changed (paths planned before may cross stale polygons).
  bool update(int maxTileBuilds);
  /// True when no obstacle change waits to be carved.
  bool upToDate() const { return !busy_ && pendingRemovals_.empty(); }

  /// Walkable polygons over all tiles, for tests and diagnostics.
  int polygonCount() const;
  /// The tile grid and agent size the mesh was baked with (without its layers).
  const NavTiles& grid() const { return grid_; }

  /// Detour's query object and the filter of walkable ground, for engine code that walks the
  /// mesh (agents' path corridors). The query keeps scratch state: not for two threads.
  dtNavMeshQuery& query() const { return *query_; }
  const dtQueryFilter& filter() const { return *filter_; }

 private:
  struct Free {
    void operator()(dtNavMesh* p) const;
    void operator()(dtTileCache* p) const;
    void operator()(dtNavMeshQuery* p) const;
  };
  void createTileCache(int maxObstacles);
  void createNavMesh();
  void addLayers(const NavTiles& tiles);
  std::optional<std::uint32_t> added(unsigned int status, std::uint32_t id);
  std::optional<NavPoint> nearestIn(glm::vec3 point, glm::vec3 halfExtents) const;
  void nearestReachable(NavPolygonPath& path, glm::vec3 goal) const;
  void straighten(NavPolygonPath& path, const NavPoint& start, const NavPoint& goal) const;
  static constexpr int kMaxCandidates = 256;

  NavTiles grid_;  // the layers are handed to the tile cache; the grid stays for reference
  std::unique_ptr<NavTileCompressor> compressor_;
  std::unique_ptr<NavTileAllocator> allocator_;
  std::unique_ptr<NavMeshProcess> process_;
  std::unique_ptr<dtNavMesh, Free> navMesh_;
  std::unique_ptr<dtTileCache, Free> tileCache_;
  std::unique_ptr<dtNavMeshQuery, Free> query_;
  std::unique_ptr<dtQueryFilter> filter_;
  std::vector<std::uint32_t> pendingRemovals_;
  bool busy_ = false;
  bool reportedFull_ = false;
};

}  // namespace engine
