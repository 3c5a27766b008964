#pragma once
// An agent that walks its object over the navigation mesh.
//
// Design: each agent follows one Detour path corridor (dtPathCorridor on the world's query)
// with steering of its own along the corridor's straight-path corners, instead of DetourCrowd.
// The crowd smooths and avoids, so its agents settle near a point and their velocity decays
// toward zero; here an agent lands exactly on its destination (or exactly stoppingDistance short
// of it along the path) and its velocity is the exact zero vector whenever it stands. The
// corridor keeps the agent on the mesh surface (it moves along the surface, never through a
// wall) and the path is planned again whenever the world's mesh changes: a bake, or an obstacle
// carved or uncarved. Agents do not steer around each other.
//
// The agent owns its object's position while enabled: it places the object on the mesh at its
// first update (or at once in setDestination and warp) and sets the position whenever it moves.
// Move it with warp(); an object that other code moves anyway is placed again from where it was
// put, like a warp. A disabled agent or one on an inactive object freezes; enabled again, it
// starts from wherever its object is then and walks on to its destination.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavFieldProblem.h"
#include "engine/nav/NavPath.h"

class dtPathCorridor;

namespace engine {

class NavMesh;
class NavigationWorld;
struct NavPoint;

/// Walks its object to a destination over the NavigationWorld's mesh. Scene block "navAgent".
class NavAgent : public Component {
 public:
  static constexpr std::string_view kTypeName = "NavAgent";
  std::string_view typeName() const override { return kTypeName; }

  /// Top speed, metres per second. A change takes effect at the next update, without ramping.
  float speed = 3.5f;
  /// Metres per second squared for starting off and for braking toward the stop; 0 starts and
  /// stops at once.
  float acceleration = 8.0f;
  /// How fast the object turns to face its motion, degrees per second (yaw only).
  float angularSpeed = 120.0f;
  /// Metres of path before the destination at which the agent stands still.
  float stoppingDistance = 0.0f;

  /// Creates the agent with its own path corridor.
  NavAgent();
  ~NavAgent() override;

  /// What is wrong with the fields (negative or non-finite values); empty when usable.
  NavFieldProblems problems() const;

  /// Plans a path to the walkable point nearest `point` (searched within the world's
  /// destination box); when that point cannot be reached, to the nearest reachable one. True
  /// when planned, or kept for later while the agent is disabled or inactive. False, with a log
  /// line, for a point that is not finite or has no mesh within the box, and while the agent has
  /// no mesh to walk on (the point is then kept until it has one).
  bool setDestination(glm::vec3 point);
  /// The point the agent walks to: the asked point snapped to the mesh, or the nearest
  /// reachable one. Only meaningful once a path has been planned.
  glm::vec3 destination() const { return destination_; }
  /// Forgets the destination; the agent stands.
  void resetPath();
  /// Moves the agent to the mesh point nearest `position` at once, keeping its destination and
  /// planning from there. False, with a log line, when no mesh is near `position`.
  bool warp(glm::vec3 position);
  /// Stands still at once, keeping the path; resume() walks on.
  void stop();
  /// Walks on after stop().
  void resume() { stopped_ = false; }
  /// True between stop() and resume().
  bool isStopped() const { return stopped_; }

  /// Metres per second of the last update's movement; exactly zero while standing.
  glm::vec3 velocity() const { return velocity_; }
  /// Metres left along the path; infinity while a path is pending, 0 without a destination.
  float remainingDistance() const;
  /// True while a destination waits to be planned (agent disabled, or not yet on a mesh).
  bool pathPending() const { return pathPending_; }
  /// True while the agent has a path it has not finished.
  bool hasPath() const { return hasPath_; }
  /// How the last planned path reaches its destination.
  NavPathStatus pathStatus() const { return status_; }
  /// True once the agent stands on the current mesh.
  bool isOnNavMesh() const;

  void onEnable() override;
  void onDisable() override;
  void update() override;
  /// Advances the agent by `dt` seconds; update() calls it with the frame time.
  void step(float dt);

 private:
  struct Corners;
  NavMesh* liveMesh() const;
  bool ensurePlaced();
  void settleAt(const NavPoint& point);
  bool plan(NavMesh& mesh);
  void follow(NavMesh& mesh, float dt);
  Corners corners(NavMesh& mesh) const;
  Corners shortcut(NavMesh& mesh);
  float lengthAlong(const Corners& corners) const;
  bool moveAlong(NavMesh& mesh, const Corners& corners, float distance);
  float nextSpeed(float dt, float toGo);
  void arrive(bool exactly);
  void turnToward(glm::vec3 motion, float dt);
  void clearPath();
  void reportInert(const std::string& why);
  void report(const std::string& what) const;

  NavigationWorld* world_ = nullptr;
  std::unique_ptr<dtPathCorridor> corridor_;
  std::uint64_t meshVersion_ = 0;  // the world's mesh version the corridor was made on
  bool placed_ = false;
  bool hasDestination_ = false;
  bool pathPending_ = false;
  bool hasPath_ = false;
  bool stopped_ = false;
  bool inertReported_ = false;
  NavPathStatus status_ = NavPathStatus::Invalid;
  glm::vec3 requested_{0.0f};
  glm::vec3 destination_{0.0f};
  glm::vec3 position_{0.0f};
  glm::vec3 velocity_{0.0f};
  float currentSpeed_ = 0.0f;
  float lastSpeed_ = -1.0f;
  float remainingDistance_ = 0.0f;
};

}  // namespace engine
