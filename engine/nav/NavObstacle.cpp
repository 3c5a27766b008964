/*
 * Turns an obstacle's fields and its object's transform into a hole in the navigation mesh and
 * keeps that hole current. Enabling attaches the obstacle to the NavigationWorld, whose late
 * update calls refreshCarving; that compares the present placement with the one last carved and
 * adds, removes or recuts the hole. The id ties the steps together: while it is set, a hole exists
 * or is queued, and release needs it to take the hole out again.
 */
#include "engine/nav/NavObstacle.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationWorld.h"

namespace engine {
namespace {

bool nonNegative(float v) { return std::isfinite(v) && v >= 0.0f; }

float wrappedAngle(float radians) {
  return std::remainder(radians, 2.0f * std::numbers::pi_v<float>);
}

}  // namespace

NavFieldProblems NavObstacle::problems() const {
  NavFieldProblems out;
  if (shape != kBox && shape != kCylinder) {
    out.push_back({"shape", "\"box\" or \"cylinder\", found \"" + shape + "\""});
  }
  if (!isFinite(size) || size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
    out.push_back({"size", "sizes of 0 or more"});
  }
  if (!isFinite(center)) out.push_back({"center", "finite numbers"});
  if (!nonNegative(radius)) out.push_back({"radius", "a radius of 0 or more"});
  if (!nonNegative(height)) out.push_back({"height", "a height of 0 or more"});
  if (!nonNegative(moveThreshold)) out.push_back({"moveThreshold", "a distance of 0 or more"});
  return out;
}

void NavObstacle::onEnable() {
  world_ = engine().system<NavigationWorld>();
  if (world_) {
    world_->attach(*this);
  } else if (carve) {
    logLine("navigation", describe(*this) +
                              " cannot carve: no NavigationWorld runs in this engine");
  }
}

void NavObstacle::onDisable() { release(); }

NavObstacle::~NavObstacle() { release(); }

void NavObstacle::release() {
  // Disabling and destruction both end here; the cleared pointer makes a second call do nothing,
  // also after forgetWorld.
  if (!world_) return;
  if (id_ && world_->mesh()) world_->mesh()->removeObstacle(*id_);
  id_.reset();
  world_->detach(*this);
  world_ = nullptr;
}

void NavObstacle::forgetWorld() {
  world_ = nullptr;
  id_.reset();
}

void NavObstacle::refreshCarving(NavMesh& mesh) {
  const bool usable = wantsCarving();
  if (!usable && !id_) return;
  const Placement now = placement();
  // Clearing the id lets a drifted obstacle fall through to the add below, so a recut happens
  // within one call.
  if (id_ && (!usable || drifted(now, carvedAs_))) {
    mesh.removeObstacle(*id_);
    id_.reset();
  }
  if (!usable || id_) return;
  id_ = now.cylinder ? mesh.addCylinder(now.center - glm::vec3(0.0f, now.halfExtents.y, 0.0f),
                                        now.halfExtents.x, 2.0f * now.halfExtents.y)
                     : mesh.addBox(now.center, now.halfExtents, now.yaw);
  // Without an id the tile cache's queue was full: the next frame tries again.
  carvedAs_ = now;
}

bool NavObstacle::wantsCarving() {
  if (!carve || !isActiveAndEnabled()) return false;
  const NavFieldProblems bad = problems();
  if (!bad.empty() && !reported_) {
    logLine("navigation",
            describe(*this) + " cannot carve: " + describe(bad));
  }
  // Holds the last verdict, so bad fields are logged once rather than every frame, and again if
  // they break after being repaired.
  reported_ = !bad.empty();
  return bad.empty();
}

NavObstacle::Placement NavObstacle::placement() const {
  const Transform& t = transform();
  const glm::vec3 scale = glm::abs(t.lossyScale());
  const glm::vec3 facing = t.forward();
  Placement p;
  p.cylinder = shape == kCylinder;
  p.center = t.transformPoint(center);
  p.yaw = std::atan2(facing.x, facing.z);
  // A cylinder stays round under uneven scale by taking the larger horizontal factor: radius 0.5,
  // height 2 and scale (1, 2, 3) give (1.5, 2, 1.5).
  p.halfExtents = p.cylinder
                      ? glm::vec3(radius * std::max(scale.x, scale.z), height * scale.y * 0.5f,
                                  radius * std::max(scale.x, scale.z))
                      : size * scale * 0.5f;
  return p;
}

bool NavObstacle::drifted(const Placement& now, const Placement& carved) const {
  if (now.cylinder != carved.cylinder) return true;
  const float reach = glm::length(glm::vec2(now.halfExtents.x, now.halfExtents.z));
  // A box with half extents 3 and 4 has reach 5, so a turn of 0.01 sweeps 0.05; with a move of
  // 0.06 that makes 0.11, past a threshold of 0.1.
  const float sweep = now.cylinder ? 0.0f : std::abs(wrappedAngle(now.yaw - carved.yaw)) * reach;
  const glm::vec3 grown = glm::abs(now.halfExtents - carved.halfExtents);
  const float resize = std::max({grown.x, grown.y, grown.z});
  return glm::distance(now.center, carved.center) + sweep > moveThreshold || resize > moveThreshold;
}

}  // namespace engine
