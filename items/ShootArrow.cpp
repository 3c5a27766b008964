/*
 * Fires the crossbow at whatever the player's view ray meets. Each frame update finds the aim
 * point, takes a pending shooting request and, if canFire agrees, lets fire unload the crossbow
 * and send off a copy of the arrow. The loaded state is shared with pickUp, whose arrow flags are
 * cleared by the shot. The checks must come first, because fire and its helpers use the references
 * without testing them.
 */
#include "items/ShootArrow.h"

#include <string>

#include "audio/soundEffects.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "items/pickUp.h"

namespace brekka {

using engine::componentOf;
using engine::show;

void ShootArrow::registerType(engine::ComponentRegistry& registry) {
  registry.add<ShootArrow>()
      .field("SeeRay", &ShootArrow::SeeRay)
      .field("arrow", &ShootArrow::arrow)
      .field("bulletSpawn", &ShootArrow::bulletSpawn)
      .field("shooting", &ShootArrow::shooting)
      .field("shootButton", &ShootArrow::shootButton)
      .field("arrowCheckHolder", &ShootArrow::arrowCheckHolder)
      .field("laddad", &ShootArrow::laddad)
      .field("Oladdad", &ShootArrow::Oladdad)
      .field("Arrow", &ShootArrow::Arrow)
      .field("soundHolder", &ShootArrow::soundHolder);
}

void ShootArrow::update() {
  const std::optional<glm::vec3> at = aimPoint();
  if (!at || !shooting) return;
  // Cleared before the checks, so a refused shot is not tried, or logged, again on every frame.
  shooting = false;
  auto* items = componentOf<pickUp>(arrowCheckHolder);
  if (canFire(items)) fire(*items, *at);
}

std::optional<glm::vec3> ShootArrow::aimPoint() const {
  if (!SeeRay) return std::nullopt;
  const engine::Transform& ray = SeeRay->transform();
  // Trigger volumes are ignored, so the aim passes through them to the solid surface behind.
  const auto hit = engine::PhysicsWorld::of(*this).raycast(ray.position(), ray.forward(), kRayLength,
                                                           engine::kAllLayers, engine::QueryTriggers::Ignore);
  if (!hit) return std::nullopt;
  return hit->point;
}

// A scene without the arrow's template or spawn point keeps the arrow loaded, and says so.
bool ShootArrow::canFire(const pickUp* items) const {
  if (!items || !items->armborstArrowOK) return false;
  if (arrow && bulletSpawn) return true;
  engine::logLine("items", engine::describe(*this) + ": the scene sets no " + (arrow ? "bulletSpawn" : "arrow") +
                               "; the crossbow keeps its arrow");
  return false;
}

void ShootArrow::fire(pickUp& items, glm::vec3 at) {
  show(shootButton, false);
  show(laddad, false);
  show(Arrow, false);
  show(Oladdad, true);
  // Both flags go together, or the game would still count an arrow that has just left.
  items.armborstArrowOK = false;
  items.haveArrow = false;
  engine::SceneObject& flying = scene().instantiate(*arrow, startPoint(at), bulletSpawn->transform().rotation());
  launch(flying, at);
  if (auto* sounds = componentOf<soundEffects>(soundHolder)) sounds->CrossbowShoot();
  engine().journal().post("crossbow fired");
}

// Pressed against a wall, the crossbow's tip is past the point aimed at: the arrow leaves from the
// eye instead, so it meets the wall rather than flying back through the player.
glm::vec3 ShootArrow::startPoint(glm::vec3 at) const {
  const glm::vec3 spawn = bulletSpawn->transform().position();
  const engine::Transform& eye = SeeRay->transform();
  // Only the distance along the view counts. With the tip 1.0 ahead of the eye, a wall at 0.6
  // gives -0.4 and the arrow starts at the eye; a wall at 5 gives 4 and it starts at the tip.
  return glm::dot(at - spawn, eye.forward()) > 0.0f ? spawn : eye.position();
}

void ShootArrow::launch(engine::SceneObject& flying, glm::vec3 at) const {
  const glm::vec3 from = flying.transform().position();
  // Normalizing a zero vector gives no usable direction, so a start exactly on the aim point falls
  // back to the view direction.
  const glm::vec3 direction = at == from ? SeeRay->transform().forward() : glm::normalize(at - from);
  flying.transform().setRotation(engine::lookRotation(direction));
  // Done before the arrow gets its speed, so it never moves while it can still hit the shooter.
  passShooter(flying);
  if (auto* body = flying.getComponent<engine::RigidBody>()) body->setVelocity(direction * kArrowSpeed);
}

// The arrow leaves from within the player's reach: it must not strike the player's own capsule.
void ShootArrow::passShooter(engine::SceneObject& flying) const {
  auto& world = engine::PhysicsWorld::of(*this);
  // Climbs from this object through its parents, since the player's colliders may sit higher up
  // than the crossbow.
  for (engine::Transform* t = &transform(); t; t = t->parent()) {
    for (engine::Collider* own : t->object().getComponents<engine::Collider>()) {
      for (engine::Collider* part : flying.getComponents<engine::Collider>()) world.ignoreCollision(*part, *own);
    }
  }
}

}  // namespace brekka
