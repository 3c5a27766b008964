/*
 * Moves a scene object over the navigation mesh toward a requested point. Each step first makes
 * sure the agent is placed on the current mesh, then follows the path: it straightens the
 * corridor, measures the way left, picks a speed, moves and turns. The Detour corridor holds the
 * polygons from the agent to its goal, and position_ has to agree with both it and the object's
 * transform. Whenever the agent is placed anew the corridor shrinks to one polygon, so a kept
 * destination is planned again.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationWorld.h"

namespace engine {
namespace {

/// Corners looked ahead per update; a longer path is measured straight from the last one.
constexpr int kMaxCorners = 32;
/// An object found this far (metres) from where its agent put it was moved by other code.
constexpr float kMovedByOthers = 1e-3f;
/// How far ahead a straight line may replace the planned polygons, metres.
constexpr float kShortcutRange = 15.0f;

std::string text(glm::vec3 v) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%g, %g, %g)", v.x, v.y, v.z);
  return buffer;
}

// Doubles the half extents to print full sizes: (2, 4, 2) becomes "4 x 8 x 4 m".
std::string boxText(glm::vec3 halfExtents) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%g x %g x %g m", 2 * halfExtents.x, 2 * halfExtents.y,
                2 * halfExtents.z);
  return buffer;
}

glm::vec3 toVec(const float* p) { return glm::vec3(p[0], p[1], p[2]); }

bool usable(float v) { return std::isfinite(v) && v >= 0.0f; }

}  // namespace

/// The straight-path corners ahead of the agent; `reachesEnd` when the last one is the end.
struct NavAgent::Corners {
  std::vector<glm::vec3> points;
  bool reachesEnd = false;
};

// The corridor needs its polygon buffer before any reset or setCorridor, so it is allocated here
// once, for the longest path the mesh returns.
NavAgent::NavAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
  corridor_->init(NavMesh::kMaxPathPolygons);
}

// Defined here, where dtPathCorridor is a complete type, as unique_ptr needs to delete it.
NavAgent::~NavAgent() = default;

// Only reports bad values and changes none; the movement code clamps negative ones to zero itself.
NavFieldProblems NavAgent::problems() const {
  NavFieldProblems out;
  if (!usable(speed)) out.push_back({"speed", "a speed of 0 or more"});
  if (!usable(acceleration)) out.push_back({"acceleration", "an acceleration of 0 or more"});
  if (!usable(angularSpeed)) out.push_back({"angularSpeed", "a turn rate of 0 or more"});
  if (!usable(stoppingDistance)) out.push_back({"stoppingDistance", "a distance of 0 or more"});
  return out;
}

void NavAgent::onEnable() {
  world_ = engine().system<NavigationWorld>();
  placed_ = false;
  inertReported_ = false;
  lastSpeed_ = speed;
}

void NavAgent::onDisable() {
  // Frozen where it is; enabled again it starts from wherever its object is by then.
  velocity_ = glm::vec3(0.0f);
  currentSpeed_ = 0.0f;
  placed_ = false;
  hasPath_ = false;
  // A destination outlives disabling, so its distance counts as unknown until the path is planned
  // again.
  pathPending_ = hasDestination_;
}

void NavAgent::update() { step(time().deltaTime()); }

void NavAgent::step(float dt) {
  // Zeroed first, so every early return below leaves an agent that reports standing still.
  velocity_ = glm::vec3(0.0f);
  if (speed != lastSpeed_) {
    // A new speed applies at once, not through the acceleration ramp.
    if (hasPath_) currentSpeed_ = std::max(speed, 0.0f);
    lastSpeed_ = speed;
  }
  // Runs even when stopped or without a path, so an idle agent is still set onto the mesh.
  if (!ensurePlaced()) return;
  if (stopped_ || !hasPath_) {
    currentSpeed_ = 0.0f;
    return;
  }
  // A zero time step must not get through, as follow divides by it to find the velocity.
  if (dt > 0.0f) follow(*liveMesh(), dt);
}

NavMesh* NavAgent::liveMesh() const { return world_ ? world_->mesh() : nullptr; }

bool NavAgent::isOnNavMesh() const {
  // The corridor's polygon references belong to the mesh they came from, so another mesh version
  // makes the placement invalid.
  return placed_ && liveMesh() && meshVersion_ == world_->meshVersion();
}

// Returns at once while the placement holds; otherwise it snaps the object to the nearest mesh
// point and plans again. True means placed, not that a path was found.
bool NavAgent::ensurePlaced() {
  NavMesh* mesh = liveMesh();
  if (!mesh) {
    placed_ = false;
    if (!world_) {
      reportInert("no NavigationWorld runs in this engine");
    } else if (!world_->lastBake().error.empty()) {
      reportInert("there is no navigation mesh (" + world_->lastBake().error + ")");
    } else {
      reportInert("the navigation mesh has not been baked");
    }
    return false;
  }
  const glm::vec3 at = transform().position();
  // position_ is where the agent last put its object, so a larger gap means other code moved it
  // and the corridor no longer starts there.
  if (isOnNavMesh() && glm::distance(at, position_) <= kMovedByOthers) return true;
  const std::optional<NavPoint> spot = mesh->nearest(at, world_->settings().placementSearchExtents);
  if (!spot) {
    placed_ = false;
    reportInert("its object at " + text(at) + " is not on the navigation mesh (searched " +
                boxText(world_->settings().placementSearchExtents) + ")");
    return false;
  }
  settleAt(*spot);
  if (hasDestination_) plan(*mesh);
  return true;
}

// Needs a live world_. Sets corridor, position_, transform and mesh version together, since
// isOnNavMesh and the moved-by-others test compare them later.
void NavAgent::settleAt(const NavPoint& point) {
  corridor_->reset(point.polygon, glm::value_ptr(point.position));
  position_ = point.position;
  transform().setPosition(position_);
  placed_ = true;
  inertReported_ = false;
  meshVersion_ = world_->meshVersion();
}

bool NavAgent::setDestination(glm::vec3 point) {
  if (!isFinite(point)) {
    report("refused destination " + text(point) + ": not a finite point");
    return false;
  }
  // Compared before requested_ is overwritten, or every point would look the same as the last.
  const bool same = hasDestination_ && point == requested_;
  requested_ = point;
  hasDestination_ = true;
  if (!isActiveAndEnabled()) {
    pathPending_ = true;
    return true;
  }
  // Taken before ensurePlaced, which may itself place the agent and plan to the new point.
  const bool wasPlaced = isOnNavMesh();
  if (!ensurePlaced()) {
    pathPending_ = true;
    return false;
  }
  if (!wasPlaced) return hasDestination_;  // placing planned already; a refusal cleared it
  // Repeating the same point every frame keeps the current path. After arrival hasPath_ is false,
  // so the same point is planned again.
  if (same && hasPath_) return true;
  return plan(*liveMesh());
}

// Needs a placed agent, as the search starts from the corridor's first polygon. A point with no
// mesh near it drops the destination; a failed search keeps it, so a later placement tries again.
bool NavAgent::plan(NavMesh& mesh) {
  pathPending_ = false;
  const glm::vec3 box = world_->settings().destinationSearchExtents;
  const std::optional<NavPoint> goal = mesh.nearest(requested_, box);
  if (!goal) {
    report("refused destination " + text(requested_) + ": no navigation mesh within " +
           boxText(box) + " of it");
    hasDestination_ = false;
    clearPath();
    return false;
  }
  const NavPolygonPath path = mesh.findPolygonPath({position_, corridor_->getFirstPoly()}, *goal);
  if (path.status == NavPathStatus::Invalid) {
    report("found no path to " + text(requested_));
    clearPath();
    return false;
  }
  corridor_->setCorridor(glm::value_ptr(path.end), path.polygons.data(),
                         static_cast<int>(path.polygons.size()));
  // The path's own end, not the requested point, is what distances and arrival are measured
  // against.
  destination_ = path.end;
  status_ = path.status;
  hasPath_ = true;
  remainingDistance_ = lengthAlong(shortcut(mesh));
  return true;
}

void NavAgent::follow(NavMesh& mesh, float dt) {
  const Corners ahead = shortcut(mesh);
  const float remaining = lengthAlong(ahead);
  remainingDistance_ = remaining;
  const float stopAt = std::max(stoppingDistance, 0.0f);
  // With 5 m of path left and a stopping distance of 1 m, the agent has 4 m to go.
  const float toGo = remaining - stopAt;
  if (toGo <= 0.0f) {
    arrive(false);
    return;
  }
  const float v = nextSpeed(dt, toGo);
  if (v <= 0.0f) return;  // speed 0: it stands, its velocity stays exactly zero
  const glm::vec3 before = position_;
  // This step would reach or pass the stopping point, so it is cut to toGo. At 4 m/s and 0.1 s a
  // step is 0.4 m, which lands when 0.3 m is left.
  const bool lands = v * dt >= toGo;
  // On failure the object has not been moved; the next update places the agent from where the
  // object stands.
  if (!moveAlong(mesh, ahead, lands ? toGo : v * dt)) return;
  turnToward(position_ - before, dt);
  if (lands) {
    arrive(stopAt <= 0.0f);
    return;
  }
  currentSpeed_ = v;
  velocity_ = (position_ - before) / dt;
  remainingDistance_ = remaining - v * dt;
  transform().setPosition(position_);
}

// The limit is the speed from which constant braking stops within toGo: at 8 m/s² with 1 m left,
// sqrt(2 * 8 * 1) = 4 m/s. An acceleration of zero or less skips both ramp and braking and gives
// full speed.
float NavAgent::nextSpeed(float dt, float toGo) {
  const float top = std::max(speed, 0.0f);
  if (acceleration <= 0.0f) return top;
  const float ramped = std::min(top, currentSpeed_ + acceleration * dt);
  // Brakes so that it comes to rest exactly where it stops.
  return std::min(ramped, std::sqrt(2.0f * acceleration * toGo));
}

NavAgent::Corners NavAgent::corners(NavMesh& mesh) const {
  float points[3 * kMaxCorners];
  unsigned char flags[kMaxCorners];
  dtPolyRef polygons[kMaxCorners];
  const int count =
      corridor_->findCorners(points, flags, polygons, kMaxCorners, &mesh.query(), &mesh.filter());
  Corners out;
  for (int i = 0; i < count; ++i) out.points.push_back(toVec(&points[3 * i]));
  // More corners than the buffer holds leave this flag unset, and lengthAlong adds the straight
  // distance to the destination.
  out.reachesEnd = count > 0 && (flags[count - 1] & DT_STRAIGHTPATH_END);
  if (count == 0) {
    // The corridor drops corners within a centimetre: the end is right here.
    out.points.push_back(destination_);
    out.reachesEnd = true;
  }
  return out;
}

NavAgent::Corners NavAgent::shortcut(NavMesh& mesh) {
  // A path search follows polygon edge midpoints and can bend where a straight line is free;
  // a ray toward the farthest corner straightens the corridor wherever it can.
  Corners ahead = corners(mesh);
  // A single corner is already a straight line, with nothing to shorten.
  if (ahead.points.size() < 2) return ahead;
  // The corridor casts its ray the whole range past the corner; a range just beyond the corner
  // keeps the ray from running into the wall behind it.
  const glm::vec3 corner = ahead.points.back();
  // Measured in the ground plane, without height: a corner 6 m away gives 6.01 m, one 40 m away
  // gives the 15 m cap.
  const float range = std::min(
      glm::distance(glm::vec2(position_.x, position_.z), glm::vec2(corner.x, corner.z)) + 0.01f,
      kShortcutRange);
  corridor_->optimizePathVisibility(glm::value_ptr(corner), range, &mesh.query(), &mesh.filter());
  // Asked for again because the ray may have changed the corridor's polygons and so its corners.
  return corners(mesh);
}

float NavAgent::lengthAlong(const Corners& ahead) const {
  float length = 0.0f;
  glm::vec3 at = position_;
  for (glm::vec3 corner : ahead.points) {
    length += glm::distance(at, corner);
    at = corner;
  }
  if (!ahead.reachesEnd) length += glm::distance(at, destination_);
  return length;
}

// Spends the distance leg by leg: 5 m over legs of 3 m and 4 m reaches the first corner, then goes
// halfway along the second leg.
bool NavAgent::moveAlong(NavMesh& mesh, const Corners& ahead, float distance) {
  // Corner by corner, so that the surface move never cuts across a wall's end.
  for (glm::vec3 corner : ahead.points) {
    const float leg = glm::distance(position_, corner);
    // When the leg is zero, distance < leg is false for any distance left, so the division never
    // sees a zero.
    const glm::vec3 target =
        distance < leg ? position_ + (corner - position_) * (distance / leg) : corner;
    if (!corridor_->movePosition(glm::value_ptr(target), &mesh.query(), &mesh.filter())) {
      placed_ = false;  // stale polygons: placed and planned again next update
      return false;
    }
    // Read back from the corridor, which keeps the point on the mesh surface, so it can differ
    // from the target.
    position_ = toVec(corridor_->getPos());
    if (distance < leg) break;
    distance -= leg;
  }
  return true;
}

// Ends the path but keeps the destination. An exact arrival takes the goal's position and last
// polygon; otherwise the agent stays in its first polygon, short of the goal.
void NavAgent::arrive(bool exactly) {
  if (exactly) {
    position_ = destination_;
    corridor_->reset(corridor_->getLastPoly(), glm::value_ptr(position_));
  } else {
    corridor_->reset(corridor_->getFirstPoly(), glm::value_ptr(position_));
  }
  // With a stopping distance of 2 m, an agent that just landed reports 2 m; one that was already
  // 1.5 m away keeps 1.5 m.
  remainingDistance_ =
      exactly ? 0.0f : std::min(remainingDistance_, std::max(stoppingDistance, 0.0f));
  hasPath_ = false;
  currentSpeed_ = 0.0f;
  velocity_ = glm::vec3(0.0f);
  transform().setPosition(position_);
}

void NavAgent::turnToward(glm::vec3 motion, float dt) {
  const glm::vec3 flat(motion.x, 0.0f, motion.z);
  // Too little ground motion gives no direction, and normalizing a zero vector would give an
  // unusable rotation.
  if (glm::dot(flat, flat) < 1e-12f) return;
  const glm::quat facing = lookRotation(glm::normalize(flat));
  transform().setRotation(
      rotateTowards(transform().rotation(), facing, std::max(angularSpeed, 0.0f) * dt));
}

// Forgets the destination as well, so a later placement has nothing to plan; clearPath alone
// leaves it set.
void NavAgent::resetPath() {
  hasDestination_ = false;
  pathPending_ = false;
  clearPath();
  remainingDistance_ = 0.0f;
}

void NavAgent::clearPath() {
  hasPath_ = false;
  status_ = NavPathStatus::Invalid;
  velocity_ = glm::vec3(0.0f);
  currentSpeed_ = 0.0f;
  // Without a placement the first polygon may be stale; settleAt resets the corridor later anyway.
  if (placed_) corridor_->reset(corridor_->getFirstPoly(), glm::value_ptr(position_));
}

// A refused warp leaves agent and object where they were. A successful one keeps the destination
// and plans to it from the new place.
bool NavAgent::warp(glm::vec3 position) {
  if (!isFinite(position)) {
    report("cannot warp to " + text(position) + ": not a finite point");
    return false;
  }
  if (!isActiveAndEnabled()) {
    transform().setPosition(position);  // placed from here once enabled
    return true;
  }
  NavMesh* mesh = liveMesh();
  const glm::vec3 box = world_ ? world_->settings().placementSearchExtents : glm::vec3(0.0f);
  const std::optional<NavPoint> spot = mesh ? mesh->nearest(position, box) : std::nullopt;
  if (!spot) {
    report("cannot warp to " + text(position) + ": no navigation mesh there");
    return false;
  }
  settleAt(*spot);
  velocity_ = glm::vec3(0.0f);
  currentSpeed_ = 0.0f;
  if (hasDestination_) plan(*mesh);
  return true;
}

// Keeps path and destination; step stands still for as long as stopped_ is set.
void NavAgent::stop() {
  stopped_ = true;
  velocity_ = glm::vec3(0.0f);
  currentSpeed_ = 0.0f;
}

float NavAgent::remainingDistance() const {
  // Infinity keeps a caller that waits for a small distance from taking an unplanned path for an
  // arrival.
  if (pathPending_) return std::numeric_limits<float>::infinity();
  return hasDestination_ ? remainingDistance_ : 0.0f;
}

void NavAgent::reportInert(const std::string& why) {
  // Placement is retried every update, so the reason is logged once, until the agent is placed or
  // enabled again.
  if (inertReported_) return;
  inertReported_ = true;
  report("cannot move: " + why + "; it stays where it is");
}

void NavAgent::report(const std::string& what) const {
  logLine("navigation", describe(*this) + " " + what);
}

}  // namespace engine
