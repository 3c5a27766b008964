#pragma once
// The navigation module as an engine System: it bakes the scene's navigation mesh when a scene
// is loaded, keeps the tile cache in line with carving obstacles every frame, and answers the
// queries of agents and game code. Components find it with engine().system<NavigationWorld>().
//
// Baking: bake(scene) runs once the scene is built; the app calls it from the scene manager's
// loaded-scene hook (SceneManager::onSceneLoaded), tests call it directly. The bake reads every
// enabled NavSource of the active objects, looks its inputs up in the cache and bakes with
// Recast only when the cache has no usable file, then stores the new bake. A bake that gives no
// mesh (no walkable geometry, bad settings) returns and logs its error; the world then has no
// mesh and every agent logs one line naming its object and stays where it is.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavSettings.h"

namespace engine {

class NavMesh;
class NavObstacle;
class Scene;
struct NavGeometry;

/// What the last bake did.
struct NavBakeResult {
  bool ok = false;                  ///< a mesh is ready
  bool fromCache = false;           ///< the mesh came from the cache; Recast did not run
  std::string error;                ///< why there is no mesh; empty when ok
  std::filesystem::path cacheFile;  ///< the cache file of these inputs; empty with the cache off
  int polygonCount = 0;             ///< walkable polygons of the mesh
};

/// The navigation mesh of the running scene, its tile cache and its carving obstacles.
class NavigationWorld : public System {
 public:
  explicit NavigationWorld(NavSettings settings = {});
  ~NavigationWorld() override;
  NavigationWorld(const NavigationWorld&) = delete;
  NavigationWorld& operator=(const NavigationWorld&) = delete;

  /// The bake settings; changes apply at the next bake.
  NavSettings& settings() { return settings_; }
  const NavSettings& settings() const { return settings_; }

  /// Bakes the navigation mesh of `scene` (or loads it from the cache), replacing the previous
  /// one. Called by the scene loader after the scene is built, and by tests.
  const NavBakeResult& bake(const Scene& scene);
  const NavBakeResult& lastBake() const { return result_; }
  /// Recast bakes this world has run; loads from the cache do not count.
  int bakeCount() const { return bakeCount_; }

  /// The mesh, or nullptr before a successful bake.
  NavMesh* mesh() const { return mesh_.get(); }
  /// Grows whenever the mesh is replaced or the tile cache rebuilds tiles; agents replan then.
  std::uint64_t meshVersion() const { return meshVersion_; }
  /// True when every carving change has reached the mesh.
  bool upToDate() const;

  /// The walkable point nearest `point` within the destination search box, or nullopt.
  std::optional<glm::vec3> nearestPoint(glm::vec3 point) const;
  /// A path from the ground nearest `from` to the ground nearest `to` (destination search box).
  NavPath findPath(glm::vec3 from, glm::vec3 to) const;

  /// NavObstacle use: an enabled obstacle joins or leaves the world's per-frame carving pass.
  void attach(NavObstacle& obstacle);
  void detach(NavObstacle& obstacle);

  /// Brings the tile cache in line with the obstacles and rebuilds a few tiles.
  void lateUpdate(Engine& engine) override;

 private:
  std::unique_ptr<NavMesh> loadCached(std::uint64_t key);
  void bakeFresh(const NavGeometry& geometry, std::uint64_t key);
  void replaceMesh(std::unique_ptr<NavMesh> mesh);

  NavSettings settings_;
  std::unique_ptr<NavMesh> mesh_;
  std::vector<NavObstacle*> obstacles_;
  NavBakeResult result_;
  int bakeCount_ = 0;
  std::uint64_t meshVersion_ = 0;
};

}  // namespace engine
