/*
 * Turns scene triangles into compressed Detour tile-cache layers by way of Recast. The constructor
 * checks the settings and converts the agent's sizes to voxels; bake() then sizes the tile grid,
 * classifies the triangles once and hands the tiles to a few threads. Each tile goes by itself
 * from trianglesInTile through buildLayers to compressLayers, reading shared members that no
 * longer change by then and writing only its own result slot. Failures travel as exceptions, which
 * bakeTiles carries from the worker threads back to the caller.
 */
#include "engine/nav/NavBaker.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <thread>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/nav/NavTileCompressor.h"

namespace engine {
namespace {

/// Grid sizes past this are a world, not a house; refuse them instead of baking for minutes.
constexpr int kMaxTiles = 1 << 14;
/// Recast's usual outline simplification, in voxels.
constexpr float kMaxEdgeError = 1.3f;

/// Keeps Recast's last error message for the bake's own error.
class RecastLog : public rcContext {
 public:
  RecastLog() : rcContext(true) {}
  std::string lastError;

 protected:
  // Copies the text, since the buffer belongs to Recast's logging call. A later error replaces an
  // earlier one; warnings and progress messages are dropped.
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category == RC_LOG_ERROR) lastError.assign(message, static_cast<std::size_t>(length));
  }
};

// Recast's objects must go back through its own free functions, not delete. As unique_ptr deleters
// these also run when buildLayers throws halfway.
struct HeightfieldFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};

// std::to_string gives six decimals: 0.500000 becomes 0.5, and 10.000000 becomes "10." and then
// 10, as the dot stops the trimming before the whole part. A value too small for six decimals
// prints as 0.
std::string number(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

void require(bool ok, const std::string& setting, const std::string& expected, float value) {
  if (!ok) {
    throw NavBakeError("navigation setting " + setting + " must be " + expected + ", is " +
                       number(value));
  }
}

// The checks with two bounds need no isfinite: NaN fails both comparisons and infinity the upper
// one. A tileSize above 255 would not fit the single bytes in which compressLayers stores a
// layer's width and height.
void checkSettings(const NavSettings& s) {
  require(std::isfinite(s.agentRadius) && s.agentRadius >= 0.0f, "agentRadius", "0 or more",
          s.agentRadius);
  require(std::isfinite(s.agentHeight) && s.agentHeight > 0.0f, "agentHeight", "above 0",
          s.agentHeight);
  require(std::isfinite(s.agentClimb) && s.agentClimb >= 0.0f, "agentClimb", "0 or more",
          s.agentClimb);
  require(s.maxSlope >= 0.0f && s.maxSlope < 90.0f, "maxSlope", "from 0 to below 90 degrees",
          s.maxSlope);
  require(s.cellSize >= 0.01f && s.cellSize <= 10.0f, "cellSize", "from 0.01 to 10", s.cellSize);
  require(s.cellHeight >= 0.01f && s.cellHeight <= 10.0f, "cellHeight", "from 0.01 to 10",
          s.cellHeight);
  require(s.tileSize >= 8 && s.tileSize <= 255, "tileSize", "from 8 to 255 voxels",
          static_cast<float>(s.tileSize));
}

}  // namespace

void NavBaker::LayerSetFree::operator()(rcHeightfieldLayerSet* p) const {
  rcFreeHeightfieldLayerSet(p);
}

NavBaker::NavBaker(const NavGeometry& geometry, const NavSettings& settings)
    : geometry_(geometry), settings_(settings) {
  // Comes first because the conversions below divide by the cell sizes.
  checkSettings(settings_);
  // Rounding goes to the strict side: height and radius up, climb down. With cells 0.25 high and
  // 0.2 wide, a height of 1.8 needs 8 voxels (7.2), a climb of 0.4 allows 1 (1.6) and a radius of
  // 0.5 takes 3 (2.5), which makes the border 6.
  walkableHeight_ = static_cast<int>(std::ceil(settings_.agentHeight / settings_.cellHeight));
  walkableClimb_ = static_cast<int>(std::floor(settings_.agentClimb / settings_.cellHeight));
  walkableRadius_ = static_cast<int>(std::ceil(settings_.agentRadius / settings_.cellSize));
  border_ = walkableRadius_ + 3;
  low_ = geometry_.boundsMin();
  // Headroom above the highest surface, so a flat scene still has a grid of some height.
  high_ = geometry_.boundsMax() + glm::vec3(0.0f, settings_.agentHeight, 0.0f);
}

NavTiles NavBaker::bake() {
  if (!geometry_.hasWalkable()) {
    throw NavBakeError(
        "the scene has no walkable geometry: no enabled NavSource with role \"walkable\" on an "
        "active object");
  }
  NavTiles out;
  out.origin = low_;
  out.cellSize = settings_.cellSize;
  out.cellHeight = settings_.cellHeight;
  out.tileSize = settings_.tileSize;
  out.borderSize = border_;
  out.agentHeight = settings_.agentHeight;
  out.agentRadius = settings_.agentRadius;
  out.agentClimb = settings_.agentClimb;
  out.maxEdgeError = kMaxEdgeError;
  // Tiles of 64 voxels at 0.25 m are 16 m wide, so geometry 40 m across takes 3 of them (2.5
  // rounded up). The minimum of 1 covers geometry with no extent along an axis.
  const float tileWidth = static_cast<float>(settings_.tileSize) * settings_.cellSize;
  out.tilesX = std::max(1, static_cast<int>(std::ceil((high_.x - low_.x) / tileWidth)));
  out.tilesZ = std::max(1, static_cast<int>(std::ceil((high_.z - low_.z) / tileWidth)));
  // Multiplied as long long because two large counts could overflow an int. A grid of 128 x 128
  // tiles is exactly at the limit and still bakes.
  if (static_cast<long long>(out.tilesX) * out.tilesZ > kMaxTiles) {
    throw NavBakeError("the navigation geometry spans " + number(high_.x - low_.x) + " x " +
                       number(high_.z - low_.z) + " m, more than " + std::to_string(kMaxTiles) +
                       " tiles; raise tileSize or cellSize");
  }
  // Fills areas_ and triangleBoundsXZ_, which the tile threads read without a lock, so it must
  // finish before bakeTiles starts.
  markAreas();
  bakeTiles(out);
  if (out.layers.empty()) {
    throw NavBakeError(
        "the walkable geometry gives no ground an agent can stand on: walkable faces must be wound "
        "clockwise seen from above, no steeper than " +
        number(settings_.maxSlope) + " degrees, with " + number(settings_.agentHeight) +
        " m of headroom and room for an agent " + number(settings_.agentRadius) + " m in radius");
  }
  return out;
}

void NavBaker::markAreas() {
  const int count = geometry_.triangleCount();
  // Starting from null matters: rcMarkWalkableTriangles writes only the faces that pass the slope
  // test and leaves the other entries as they are.
  areas_.assign(static_cast<std::size_t>(count), RC_NULL_AREA);
  RecastLog log;
  // Recast decides walkability from each face's upward normal; blocking faces stay solid.
  rcMarkWalkableTriangles(&log, settings_.maxSlope, geometry_.vertices.data(),
                          geometry_.vertexCount(), geometry_.triangles.data(), count,
                          areas_.data());
  triangleBoundsXZ_.resize(static_cast<std::size_t>(count));
  for (int t = 0; t < count; ++t) {
    // Has to follow the slope test, which knows nothing of roles and would take the flat top of a
    // blocking box for ground. The triangle itself stays in the list and is still rasterized.
    if (!geometry_.walkable[static_cast<std::size_t>(t)])
      areas_[static_cast<std::size_t>(t)] = RC_NULL_AREA;
    // Inverted infinities let the first vertex set all four bounds. Here y and w hold z values, as
    // they do in trianglesInTile.
    glm::vec4 bounds(INFINITY, INFINITY, -INFINITY, -INFINITY);
    for (int k = 0; k < 3; ++k) {
      const float* v =
          &geometry_.vertices[3 * static_cast<std::size_t>(geometry_.triangles[3 * t + k])];
      bounds = glm::vec4(std::min(bounds.x, v[0]), std::min(bounds.y, v[2]),
                         std::max(bounds.z, v[0]), std::max(bounds.w, v[2]));
    }
    triangleBoundsXZ_[static_cast<std::size_t>(t)] = bounds;
  }
}

// Selects by bounding rectangle, so a listed triangle may not really cross the tile; rasterizing
// clips it. A triangle spanning several tiles is listed for each. The two output lists stay in
// step, three indices to one area.
NavBaker::TileInput NavBaker::trianglesInTile(glm::vec2 low, glm::vec2 high) const {
  TileInput in;
  for (std::size_t t = 0; t < triangleBoundsXZ_.size(); ++t) {
    const glm::vec4& b = triangleBoundsXZ_[t];
    // Strict comparisons keep a triangle that only touches the edge.
    if (b.x > high.x || b.z < low.x || b.y > high.y || b.w < low.y) continue;
    in.triangles.insert(in.triangles.end(),
                        geometry_.triangles.begin() + 3 * static_cast<std::ptrdiff_t>(t),
                        geometry_.triangles.begin() + 3 * static_cast<std::ptrdiff_t>(t) + 3);
    in.areas.push_back(areas_[t]);
  }
  return in;
}

void NavBaker::bakeTiles(NavTiles& out) const {
  // Tiles bake on their own, so they share the cores; the results join in tile order, and a
  // failure reported is that of the first tile that failed, as a bake on one core would.
  const int count = out.tilesX * out.tilesZ;
  std::vector<TileLayers> tiles(static_cast<std::size_t>(count));
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
  std::atomic<int> next{0};
  auto work = [&] {
    // Each worker draws the next unclaimed index, so a slow tile holds up nobody and no two
    // threads write the same slot. The vectors have their full size beforehand and never
    // reallocate.
    for (int i = next++; i < count; i = next++) {
      try {
        // With 5 tiles along x, index 12 is column 2, row 2.
        tiles[static_cast<std::size_t>(i)] = bakeTile(i % out.tilesX, i / out.tilesX);
      } catch (...) {
        // An exception leaving a thread's function would end the program, so it waits here until
        // the threads have joined.
        failures[static_cast<std::size_t>(i)] = std::current_exception();
      }
    }
  };
  // hardware_concurrency may answer 0, which becomes 1; count is at least 1, so the clamp's bounds
  // stay in order. The calling thread works too: 2 tiles on 16 cores give 2 threads, one of them a
  // helper.
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(count, 8));
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (failures[i]) std::rethrow_exception(failures[i]);
    for (auto& layer : tiles[i].layers) out.layers.push_back(std::move(layer));
    out.maxLayersPerTile = std::max(out.maxLayersPerTile, static_cast<int>(tiles[i].layers.size()));
  }
}

// Pads the tile's box by the border on its four sides, so that the ground next door is known at
// the edges. With 64 voxels of 0.25 m and a border of 6, tile 1 covers 16 to 32 m from the origin
// and its box 14.5 to 33.5 m: 76 voxels, the size buildLayers uses.
NavBaker::TileLayers NavBaker::bakeTile(int tx, int tz) const {
  const float tileWidth = static_cast<float>(settings_.tileSize) * settings_.cellSize;
  const float reach = static_cast<float>(border_) * settings_.cellSize;
  const glm::vec3 low(low_.x + tx * tileWidth - reach, low_.y, low_.z + tz * tileWidth - reach);
  const glm::vec3 high(low_.x + (tx + 1) * tileWidth + reach, high_.y,
                       low_.z + (tz + 1) * tileWidth + reach);
  const TileInput in = trianglesInTile({low.x, low.z}, {high.x, high.z});
  if (in.areas.empty()) return {};
  const std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> layers =
      buildLayers(in, low, high, "tile (" + std::to_string(tx) + ", " + std::to_string(tz) + ")");
  return compressLayers(*layers, tx, tz);
}

std::unique_ptr<rcHeightfieldLayerSet, NavBaker::LayerSetFree> NavBaker::buildLayers(
    const TileInput& in, glm::vec3 low, glm::vec3 high, const std::string& tile) const {
  RecastLog log;
  // Throws every time, so the code after a failed step never runs. It adds Recast's own message
  // when one was logged.
  auto fail = [&](const char* step) {
    throw NavBakeError("Recast could not " + std::string(step) + " for " + tile +
                       (log.lastError.empty() ? "" : ": " + log.lastError));
  };
  const int size = settings_.tileSize + 2 * border_;
  std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&log, *solid, size, size, glm::value_ptr(low), glm::value_ptr(high),
                           settings_.cellSize, settings_.cellHeight)) {
    fail("create the heightfield");
  }
  if (!rcRasterizeTriangles(&log, geometry_.vertices.data(), geometry_.vertexCount(),
                            in.triangles.data(), in.areas.data(), static_cast<int>(in.areas.size()),
                            *solid, walkableClimb_)) {
    fail("rasterize the triangles");
  }
  // These filters change only the walkable marks. This one must come first: it marks low obstacles
  // such as a kerb walkable when they sit within climbing height of ground, and run later it could
  // bring back spans the ledge filter had dropped.
  rcFilterLowHangingWalkableObstacles(&log, walkableClimb_, *solid);
  rcFilterLedgeSpans(&log, walkableHeight_, walkableClimb_, *solid);
  rcFilterWalkableLowHeightSpans(&log, walkableHeight_, *solid);
  std::unique_ptr<rcCompactHeightfield, CompactFree> compact(rcAllocCompactHeightfield());
  if (!compact ||
      !rcBuildCompactHeightfield(&log, walkableHeight_, walkableClimb_, *solid, *compact)) {
    fail("build the compact heightfield");
  }
  // The compact field holds its own copy of the open space, so the solid one can give back its
  // memory early.
  solid.reset();
  // Erosion also eats inward from the edge of the grid. The border is 3 voxels wider than the
  // radius, so that loss stays out of the tile proper.
  if (!rcErodeWalkableArea(&log, walkableRadius_, *compact)) fail("erode by the agent radius");
  std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> layers(rcAllocHeightfieldLayerSet());
  // Cuts the border off again, leaving layers of tileSize by tileSize cells.
  if (!layers || !rcBuildHeightfieldLayers(&log, *compact, border_, walkableHeight_, *layers)) {
    fail("split the ground into layers");
  }
  return layers;
}

NavBaker::TileLayers NavBaker::compressLayers(const rcHeightfieldLayerSet& layers, int tx, int tz) const {
  TileLayers out;
  NavTileCompressor compressor;
  for (int i = 0; i < layers.nlayers; ++i) {
    const rcHeightfieldLayer& layer = layers.layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    // Detour's tile y is the grid row along world z, and so are miny and maxy below.
    header.ty = tz;
    header.tlayer = i;
    std::copy(layer.bmin, layer.bmin + 3, header.bmin);
    std::copy(layer.bmax, layer.bmax + 3, header.bmax);
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas,
                                             layer.cons, &data, &dataSize))) {
      throw NavBakeError("could not compress layer " + std::to_string(i) + " of tile (" +
                         std::to_string(tx) + ", " + std::to_string(tz) + ")");
    }
    // The buffer comes from Detour's allocator: its bytes are copied into a vector and the
    // original goes back through dtFree.
    out.layers.emplace_back(data, data + dataSize);
    dtFree(data);
  }
  return out;
}

}  // namespace engine
