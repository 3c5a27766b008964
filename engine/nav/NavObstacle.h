#pragma once
// A carving obstacle: a box or cylinder that cuts a hole in the navigation mesh while on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavFieldProblem.h"

namespace engine {

class NavMesh;
class NavigationWorld;

/// An oriented box (size, centre, yaw from the object) or an upright cylinder (radius, height)
/// that, with `carve` on, is cut out of the navigation mesh through the tile cache, so agents
/// plan around it. The hole is added when carving starts (switch on, component enabled, object
/// active) and removed when it stops; it is not recut on every move, only once the obstacle has
/// moved (or turned, or changed size) by more than `moveThreshold`. The world applies changes in
/// its late update; the tile cache rebuilds a few tiles per frame, so a change is in the mesh
/// within a few frames. Without `carve` it has no effect on agents. Scene block "navObstacle".
class NavObstacle : public Component {
 public:
  static constexpr std::string_view kTypeName = "NavObstacle";
  static constexpr std::string_view kBox = "box";
  static constexpr std::string_view kCylinder = "cylinder";
  std::string_view typeName() const override { return kTypeName; }

  std::string shape{kBox};  ///< "box" or "cylinder"
  glm::vec3 size{1.0f};     ///< box: full size in local metres
  glm::vec3 center{0.0f};   ///< middle of the box or cylinder in local coordinates
  float radius = 0.5f;      ///< cylinder: radius in local metres
  float height = 2.0f;      ///< cylinder: height in local metres
  bool carve = false;       ///< cut the shape out of the navigation mesh
  /// Metres the shape may drift (centre moved plus the sweep of a turn at its corners, or a
  /// change of size) before a carving obstacle's hole is cut again.
  float moveThreshold = 0.1f;

  /// What is wrong with the fields (shape, negative sizes); empty when usable.
  NavFieldProblems problems() const;
  /// True while its hole is in the tile cache or queued to it.
  bool carving() const { return id_.has_value(); }

  void onEnable() override;
  void onDisable() override;
  ~NavObstacle() override;

  /// NavigationWorld use, every frame: adds, removes or recuts the hole as the fields, activity
  /// and pose ask.
  void refreshCarving(NavMesh& mesh);
  /// NavigationWorld use: its tile cache is gone (a new bake); any hole went with it.
  void forgetCarving() { id_.reset(); }
  /// NavigationWorld use: the world is going away.
  void forgetWorld();

 private:
  /// The carved shape in world space.
  struct Placement {
    bool cylinder = false;
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.0f};  // cylinder: (radius, height / 2, radius)
    float yaw = 0.0f;             // radians; a positive yaw turns +z toward +x
  };
  Placement placement() const;
  bool drifted(const Placement& now, const Placement& carved) const;
  /// True when carving is asked for and the fields allow it; logs bad fields once.
  bool wantsCarving();
  void release();

  NavigationWorld* world_ = nullptr;
  std::optional<std::uint32_t> id_;
  Placement carvedAs_;
  bool reported_ = false;
};

}  // namespace engine
