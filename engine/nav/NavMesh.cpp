/*
 * Builds a Detour navigation mesh from baked tile layers, answers nearest-point and path queries
 * on it, and cuts obstacles into it at run time. The constructor sets up the tile cache and the
 * mesh, loads the layers, builds mesh tiles from them and then opens the query. Path queries snap
 * both ends to polygons, search a polygon chain and refine it. Adding or removing an obstacle only
 * queues a request and sets a busy flag; the mesh changes in update, which has to be called until
 * the queue is worked off.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include "engine/core/Log.h"
#include "engine/nav/NavFieldProblem.h"
#include "engine/nav/NavMeshProcess.h"
#include "engine/nav/NavTileAllocator.h"
#include "engine/nav/NavTileCompressor.h"

namespace engine {
namespace {

// Polygon references are kept as 32-bit integers and their arrays handed straight to Detour, so a
// build with 64-bit references must not compile.
static_assert(std::is_same_v<dtPolyRef, std::uint32_t>, "Detour built with 32-bit polygon refs");
static_assert(std::is_same_v<dtObstacleRef, std::uint32_t>);

/// Half-size of the first, close search for the nearest polygon, metres.
constexpr float kNearSearch = 1.0f;
/// Search nodes of one path query; enough for a path across a large house.
constexpr int kQueryNodes = 4096;
/// Most corners of a path from findPath.
constexpr int kMaxCorners = 256;
/// Tile and polygon bits share 22 bits of a 32-bit polygon reference; salt takes the rest.
constexpr int kRefBits = 22;
// Leaves at least 8 polygon bits, 256 polygons per tile. The 10 salt bits outside the shared 22
// are the fewest dtNavMesh::init accepts.
constexpr int kMaxTileBits = 14;

// Smallest number of bits that can number `count` things: 1 needs 0, 5 needs 3.
int bitsFor(int count) {
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

NavTiles withoutLayers(const NavTiles& tiles) {
  NavTiles grid = tiles;
  grid.layers.clear();
  return grid;
}

void check(dtStatus status, const std::string& what) {
  if (!dtStatusFailed(status)) return;
  char hex[16];
  std::snprintf(hex, sizeof hex, "%x", status);
  throw std::runtime_error(what + " failed (Detour status 0x" + hex + ")");
}

}  // namespace

void NavMesh::Free::operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
void NavMesh::Free::operator()(dtTileCache* p) const { dtFreeTileCache(p); }
void NavMesh::Free::operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }

NavMesh::NavMesh(const NavTiles& tiles, int maxObstacles)
    : grid_(withoutLayers(tiles)),
      compressor_(std::make_unique<NavTileCompressor>()),
      allocator_(std::make_unique<NavTileAllocator>()),
      process_(std::make_unique<NavMeshProcess>()),
      filter_(std::make_unique<dtQueryFilter>()) {
  createTileCache(maxObstacles);
  createNavMesh();
  addLayers(tiles);
  query_.reset(dtAllocNavMeshQuery());
  if (!query_) throw std::runtime_error("out of memory for the navigation query");
  check(query_->init(navMesh_.get(), kQueryNodes), "navigation query set-up");
  // Queries visit only polygons that carry this flag; one without it is neither found by nearest
  // nor crossed by a path.
  filter_->setIncludeFlags(kNavWalkFlag);
  filter_->setExcludeFlags(0);
}

NavMesh::~NavMesh() = default;

void NavMesh::createTileCache(int maxObstacles) {
  dtTileCacheParams params{};
  std::memcpy(params.orig, glm::value_ptr(grid_.origin), sizeof params.orig);
  params.cs = grid_.cellSize;
  params.ch = grid_.cellHeight;
  params.width = grid_.tileSize;
  params.height = grid_.tileSize;
  params.walkableHeight = grid_.agentHeight;
  params.walkableRadius = grid_.agentRadius;
  params.walkableClimb = grid_.agentClimb;
  params.maxSimplificationError = grid_.maxEdgeError;
  // One slot for each layer of each tile: 4 by 3 tiles with up to 2 layers need 24. A layer count
  // of 0 is raised to 1.
  params.maxTiles = grid_.tilesX * grid_.tilesZ * std::max(grid_.maxLayersPerTile, 1);
  params.maxObstacles = std::max(maxObstacles, 1);
  tileCache_.reset(dtAllocTileCache());
  if (!tileCache_) throw std::runtime_error("out of memory for the tile cache");
  check(tileCache_->init(&params, allocator_.get(), compressor_.get(), process_.get()),
        "tile cache set-up");
}

void NavMesh::createNavMesh() {
  const int tileBits = bitsFor(grid_.tilesX * grid_.tilesZ * std::max(grid_.maxLayersPerTile, 1));
  if (tileBits > kMaxTileBits) {
    throw std::runtime_error("the navigation mesh has too many tiles (" +
                             std::to_string(1 << tileBits) + ")");
  }
  dtNavMeshParams params{};
  std::memcpy(params.orig, glm::value_ptr(grid_.origin), sizeof params.orig);
  params.tileWidth = static_cast<float>(grid_.tileSize) * grid_.cellSize;
  params.tileHeight = params.tileWidth;
  // For 24 slots tileBits is 5, so there is room for 32 tiles, and the other 17 bits allow 131072
  // polygons in each.
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (kRefBits - tileBits);
  navMesh_.reset(dtAllocNavMesh());
  if (!navMesh_) throw std::runtime_error("out of memory for the navigation mesh");
  check(navMesh_->init(&params), "navigation mesh set-up");
}

void NavMesh::addLayers(const NavTiles& tiles) {
  const auto headerSize = static_cast<std::size_t>(dtAlign4(sizeof(dtTileCacheLayerHeader)));
  for (const std::vector<unsigned char>& layer : tiles.layers) {
    if (layer.size() < headerSize) throw std::runtime_error("a navigation layer is truncated");
    // The cache frees this buffer with dtFree once addTile succeeds, so it must come from dtAlloc.
    // After a failure it still belongs to this method, which frees it before check throws.
    auto* data =
        static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.size()), DT_ALLOC_PERM));
    if (!data) throw std::runtime_error("out of memory for a navigation layer");
    std::memcpy(data, layer.data(), layer.size());
    const dtStatus status = tileCache_->addTile(data, static_cast<int>(layer.size()),
                                                DT_COMPRESSEDTILE_FREE_DATA, nullptr);
    if (dtStatusFailed(status)) dtFree(data);
    check(status, "adding a navigation layer");
  }
  // Building reads the layers from the cache, so they are added first; a place without layers
  // builds nothing and is no failure.
  for (int tz = 0; tz < grid_.tilesZ; ++tz) {
    for (int tx = 0; tx < grid_.tilesX; ++tx) {
      check(tileCache_->buildNavMeshTilesAt(tx, tz, navMesh_.get()),
            "building navigation tile (" + std::to_string(tx) + ", " + std::to_string(tz) + ")");
    }
  }
}

std::optional<NavPoint> NavMesh::nearest(glm::vec3 point, glm::vec3 halfExtents) const {
  if (!isFinite(point) || !isFinite(halfExtents)) return std::nullopt;
  // A search costs in proportion to the polygons in its box. Most points lie on or just above
  // the ground, so look close by first: a hit nearer than the small box's half-size is the
  // nearest point of any larger box too.
  const glm::vec3 near = glm::min(halfExtents, glm::vec3(kNearSearch));
  std::optional<NavPoint> found = nearestIn(point, near);
  // A hit 1.4 m away in a corner of the 1 m box proves nothing: a polygon 1.2 m straight to the
  // side lies outside that box and is closer. Such a hit leads to the full search.
  if (found && glm::distance(found->position, point) <= std::min({near.x, near.y, near.z}))
    return found;
  return near == halfExtents ? found : nearestIn(point, halfExtents);
}

std::optional<NavPoint> NavMesh::nearestIn(glm::vec3 point, glm::vec3 halfExtents) const {
  NavPoint found;
  const dtStatus status =
      query_->findNearestPoly(glm::value_ptr(point), glm::value_ptr(halfExtents), filter_.get(),
                              &found.polygon, glm::value_ptr(found.position));
  // The search succeeds with polygon 0 when the box holds no polygon, so the status alone is not
  // enough.
  if (dtStatusFailed(status) || found.polygon == 0) return std::nullopt;
  return found;
}

NavPolygonPath NavMesh::findPolygonPath(const NavPoint& start, const NavPoint& goal) const {
  NavPolygonPath path;
  path.polygons.resize(kMaxPathPolygons);
  int count = 0;
  const dtStatus status = query_->findPath(
      start.polygon, goal.polygon, glm::value_ptr(start.position), glm::value_ptr(goal.position),
      filter_.get(), path.polygons.data(), &count, kMaxPathPolygons);
  path.polygons.resize(static_cast<std::size_t>(count));
  if (dtStatusFailed(status) || count == 0) {
    path.polygons.clear();
    return path;
  }
  path.end = goal.position;
  path.status = NavPathStatus::Complete;
  // The search also succeeds when it got only part of the way: the goal is cut off, the nodes ran
  // out or the chain outgrew the buffer. The last polygon tells these from a full path.
  if (path.polygons.back() == goal.polygon) {
    straighten(path, start, goal);
  } else {
    path.status = NavPathStatus::Partial;
    nearestReachable(path, goal.position);
  }
  return path;
}

void NavMesh::straighten(NavPolygonPath& path, const NavPoint& start, const NavPoint& goal) const {
  // Where the goal is in plain sight the polygons under the straight line are the best path;
  // the search can still pick a chain that bends around a tile corner.
  std::array<dtPolyRef, kMaxCandidates> crossed{};
  int count = 0;
  float t = 0.0f;
  float normal[3];
  const dtStatus status =
      query_->raycast(start.polygon, glm::value_ptr(start.position), glm::value_ptr(goal.position),
                      filter_.get(), &t, normal, crossed.data(), &count, kMaxCandidates);
  // t below 1 is a wall on the way (0.4 means 40 percent along). The ray ignores height and may
  // end on a floor above or below the goal, so the last polygon must match too. Otherwise the
  // searched chain stays.
  if (dtStatusFailed(status) || t < 1.0f || count == 0 || crossed[count - 1] != goal.polygon)
    return;
  path.polygons.assign(crossed.begin(), crossed.begin() + count);
}

void NavMesh::nearestReachable(NavPolygonPath& path, glm::vec3 goal) const {
  // The search ends on the polygon it judged nearest the goal by its edge midpoints; the point
  // nearest the goal may lie on a neighbour. Every polygon connected to that one and touching
  // the circle through its nearest point is a candidate; the path is extended to the best.
  const std::uint32_t last = path.polygons.back();
  query_->closestPointOnPoly(last, glm::value_ptr(goal), glm::value_ptr(path.end), nullptr);
  std::array<dtPolyRef, kMaxCandidates> found{};
  std::array<dtPolyRef, kMaxCandidates> parents{};
  int count = 0;
  query_->findPolysAroundCircle(last, glm::value_ptr(goal), glm::distance(goal, path.end) + 0.01f,
                                filter_.get(), found.data(), parents.data(), nullptr, &count,
                                kMaxCandidates);
  int best = -1;
  for (int i = 0; i < count; ++i) {
    glm::vec3 point;
    query_->closestPointOnPoly(found[i], glm::value_ptr(goal), glm::value_ptr(point), nullptr);
    // With the end 2 m from the goal, a point at 1.8 m wins; one nearer by less than 0.1 mm counts
    // as equal and does not lengthen the path.
    if (glm::distance(point, goal) + 1e-4f < glm::distance(path.end, goal)) {
      path.end = point;
      best = i;
    }
  }
  if (best < 0) return;
  // Walk the parents back to the last polygon of the path, then append them in order.
  std::vector<std::uint32_t> tail;
  // With found {P, Q, R}, parents {0, P, Q} and R as best, this collects R, Q and stops at P, the
  // path's last polygon; the reversed insert then appends Q, R.
  for (int i = best; i >= 0 && found[i] != last;) {
    tail.push_back(found[i]);
    const dtPolyRef parent = parents[i];
    i = -1;
    for (int j = 0; j < count; ++j) {
      if (found[j] == parent) i = j;
    }
  }
  if (path.polygons.size() + tail.size() > kMaxPathPolygons) return;
  path.polygons.insert(path.polygons.end(), tail.rbegin(), tail.rend());
}

// Snaps both ends, finds the polygon chain and has findStraightPath pull it tight into corner
// points. The corners lead to polygons.end, which for a partial path is the nearest reachable
// point found. Without a polygon near either end the result has no corners.
NavPath NavMesh::findPath(glm::vec3 from, glm::vec3 to, glm::vec3 halfExtents) const {
  NavPath path;
  const std::optional<NavPoint> start = nearest(from, halfExtents);
  const std::optional<NavPoint> goal = nearest(to, halfExtents);
  if (!start || !goal) return path;
  const NavPolygonPath polygons = findPolygonPath(*start, *goal);
  if (polygons.status == NavPathStatus::Invalid) return path;
  std::vector<float> corners(3 * kMaxCorners);
  int count = 0;
  query_->findStraightPath(glm::value_ptr(start->position), glm::value_ptr(polygons.end),
                           polygons.polygons.data(), static_cast<int>(polygons.polygons.size()),
                           corners.data(), nullptr, nullptr, &count, kMaxCorners);
  for (int i = 0; i < count; ++i) {
    path.corners.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
  }
  path.status = polygons.status;
  return path;
}

// A request the cache accepts makes update work again. A full obstacle pool is logged once per
// mesh; other failures, such as a full request queue, give no id and no log line.
std::optional<std::uint32_t> NavMesh::added(unsigned int status, std::uint32_t id) {
  if (dtStatusSucceed(status)) {
    busy_ = true;
    return id;
  }
  if (dtStatusDetail(status, DT_OUT_OF_MEMORY) && !reportedFull_) {
    reportedFull_ = true;
    logLine("navigation", "the tile cache holds no more carving obstacles; raise maxObstacles");
  }
  return std::nullopt;
}

std::optional<std::uint32_t> NavMesh::addCylinder(glm::vec3 bottom, float radius, float height) {
  // The bake keeps the agent's centre one radius from walls, so an obstacle is grown by that
  // radius. Lowering the base by the climb also cuts ground slightly below it, and the added
  // height keeps the top in place: bottom 0, height 2 and climb 0.4 span -0.4 to 2.
  const glm::vec3 base = bottom - glm::vec3(0.0f, grid_.agentClimb, 0.0f);
  dtObstacleRef id = 0;
  const dtStatus status = tileCache_->addObstacle(glm::value_ptr(base), radius + grid_.agentRadius,
                                                  height + grid_.agentClimb, &id);
  return added(status, id);
}

std::optional<std::uint32_t> NavMesh::addBox(glm::vec3 center, glm::vec3 halfExtents,
                                             float yawRadians) {
  const float climb = grid_.agentClimb;
  // Half the climb goes into the centre and half into the half-height, so only the underside
  // moves: centre 1, half-height 1 and climb 0.4 become 0.8 and 1.2, spanning -0.4 to 2.
  const glm::vec3 grownCenter = center - glm::vec3(0.0f, climb * 0.5f, 0.0f);
  const glm::vec3 grownHalf =
      halfExtents + glm::vec3(grid_.agentRadius, climb * 0.5f, grid_.agentRadius);
  dtObstacleRef id = 0;
  const dtStatus status = tileCache_->addBoxObstacle(glm::value_ptr(grownCenter),
                                                     glm::value_ptr(grownHalf), yawRadians, &id);
  return added(status, id);
}

void NavMesh::removeObstacle(std::uint32_t id) {
  const dtStatus status = tileCache_->removeObstacle(id);
  if (dtStatusSucceed(status)) {
    busy_ = true;
  } else if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
    // Detour's request queue is full. The id is kept for update to try again, since losing it
    // would leave the hole in the mesh.
    pendingRemovals_.push_back(id);
  }
}

bool NavMesh::update(int maxTileBuilds) {
  // Taken out first because removeObstacle may push ids back into pendingRemovals_ while the loop
  // runs.
  std::vector<std::uint32_t> retry = std::move(pendingRemovals_);
  pendingRemovals_.clear();
  for (std::uint32_t id : retry) removeObstacle(id);
  bool changed = false;
  for (int i = 0; i < maxTileBuilds && busy_; ++i) {
    bool upToDate = false;
    // One call rebuilds at most one tile, so maxTileBuilds bounds the work done here; busy_
    // carries what is left over to the next update.
    const dtStatus status = tileCache_->update(0.0f, navMesh_.get(), &upToDate);
    if (dtStatusFailed(status))
      logLine("navigation", "a tile of the navigation mesh failed to rebuild");
    busy_ = !upToDate;
    // Set for each step taken, even one that failed or touched no tile, so true means the mesh may
    // have changed.
    changed = true;
  }
  return changed;
}

int NavMesh::polygonCount() const {
  const dtNavMesh& mesh = *navMesh_;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // Unused tile slots have no header and are skipped.
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

}  // namespace engine
