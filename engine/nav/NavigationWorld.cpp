/*
 * Owns the navigation mesh and drives its life: bake drops the old mesh, then tries the cache and
 * falls back to a fresh bake. Each frame lateUpdate lets the attached obstacles adjust their holes
 * and then has the mesh rebuild some tiles. Path and point queries go to the current mesh and
 * return an empty result when there is none. The mesh version rises with each replacement and with
 * updates that report a change.
 */
#include "engine/nav/NavigationWorld.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/nav/NavBaker.h"
#include "engine/nav/NavCache.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"

namespace engine {

NavigationWorld::NavigationWorld(NavSettings settings) : settings_(std::move(settings)) {}

NavigationWorld::~NavigationWorld() {
  // Clears the obstacles' pointers to this world, so their later release does not call into a
  // destroyed object. forgetWorld does not detach, which keeps the list unchanged during the loop.
  for (NavObstacle* o : obstacles_) o->forgetWorld();
}

const NavBakeResult& NavigationWorld::bake(const Scene& scene) {
  const NavGeometry geometry = gatherNavGeometry(scene);
  // The old mesh goes first, so a bake that fails does not leave the previous scene's mesh in use.
  replaceMesh(nullptr);
  result_ = {};
  const std::uint64_t key = NavCache::keyOf(geometry, settings_);
  const NavCache cache(settings_.cacheFolder);
  if (cache.enabled()) result_.cacheFile = cache.fileFor(key);
  try {
    if (std::unique_ptr<NavMesh> cached = loadCached(key)) {
      replaceMesh(std::move(cached));
      result_.fromCache = true;
    } else {
      bakeFresh(geometry, key);
    }
    result_.ok = true;
    result_.polygonCount = mesh_->polygonCount();
  } catch (const std::runtime_error& e) {
    result_.error = e.what();
    logLine("navigation", "no navigation mesh: " + result_.error);
  }
  return result_;
}

// Returns null both for a plain miss, silently, and for a file that fails to load or to build a
// mesh, which is logged; either way bake then starts afresh.
std::unique_ptr<NavMesh> NavigationWorld::loadCached(std::uint64_t key) {
  const NavCache cache(settings_.cacheFolder);
  NavCache::Loaded loaded = cache.load(key);
  std::string problem = std::move(loaded.problem);
  if (loaded.tiles) {
    try {
      return std::make_unique<NavMesh>(*loaded.tiles, settings_.maxObstacles);
    } catch (const std::runtime_error& e) {
      problem = e.what();
    }
  }
  if (!problem.empty()) {
    logLine("navigation", "cache file " + cache.fileFor(key).string() + " is unusable (" + problem +
                              "); baking again");
  }
  return nullptr;
}

void NavigationWorld::bakeFresh(const NavGeometry& geometry, std::uint64_t key) {
  const NavTiles tiles = NavBaker(geometry, settings_).bake();
  ++bakeCount_;
  replaceMesh(std::make_unique<NavMesh>(tiles, settings_.maxObstacles));
  // Storing comes after the mesh is installed, and a reported failure is only logged, so the scene
  // keeps its mesh.
  const std::string failed = NavCache(settings_.cacheFolder).store(key, tiles);
  if (!failed.empty()) logLine("navigation", "the baked mesh is not cached: " + failed);
}

void NavigationWorld::replaceMesh(std::unique_ptr<NavMesh> mesh) {
  // Holes cut into the old tile cache go with it; obstacles cut them again into the new one.
  for (NavObstacle* o : obstacles_) o->forgetCarving();
  mesh_ = std::move(mesh);
  // Dropping a mesh counts as well, so a successful bake raises the version by two.
  ++meshVersion_;
}

bool NavigationWorld::upToDate() const { return !mesh_ || mesh_->upToDate(); }

std::optional<glm::vec3> NavigationWorld::nearestPoint(glm::vec3 point) const {
  if (!mesh_) return std::nullopt;
  const std::optional<NavPoint> found = mesh_->nearest(point, settings_.destinationSearchExtents);
  if (!found) return std::nullopt;
  return found->position;
}

NavPath NavigationWorld::findPath(glm::vec3 from, glm::vec3 to) const {
  if (!mesh_) return {};
  return mesh_->findPath(from, to, settings_.destinationSearchExtents);
}

void NavigationWorld::attach(NavObstacle& obstacle) {
  // The search keeps a repeated attach from refreshing the same obstacle twice per frame.
  if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end()) {
    obstacles_.push_back(&obstacle);
  }
}

void NavigationWorld::detach(NavObstacle& obstacle) { std::erase(obstacles_, &obstacle); }

void NavigationWorld::lateUpdate(Engine& engine) {
  (void)engine;
  if (!mesh_) return;
  // Obstacles go first so that the update below can already work on the changes they queue this
  // frame.
  for (NavObstacle* o : obstacles_) o->refreshCarving(*mesh_);
  if (mesh_->update(settings_.tileRebuildsPerFrame)) ++meshVersion_;
}

}  // namespace engine
