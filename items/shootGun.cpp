/*
 * Turns a waiting press into one shotgun shot. update consumes the press and checks the load on
 * pickUp; fire then runs the effects in turn: recoil, spent load, sound, noise and last the ray.
 * What the ray meets goes to strike, which only pushes a body and raises a flag on Brekka's brain
 * or on a bear trap, each left to act on it. A missing clip player or camera skips only its own
 * part of the shot.
 */
#include "items/shootGun.h"

#include <string>

#include "audio/soundEffects.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/Tags.h"
#include "items/pickUp.h"
#include "player/BearTrap.h"

namespace brekka {
namespace {

using engine::componentOf;

constexpr std::string_view kGunClip = "Shoot";
constexpr std::string_view kViewClip = "shootGun";

}  // namespace

void shootGun::registerType(engine::ComponentRegistry& registry) {
  registry.add<shootGun>()
      .field("SeeRay1", &shootGun::SeeRay1)
      .field("Brekka", &shootGun::Brekka)
      .field("playerShootAnim", &shootGun::playerShootAnim)
      .field("shooting", &shootGun::shooting)
      .field("shootButton", &shootGun::shootButton)
      .field("power", &shootGun::power)
      .field("ammoCheckHolder", &shootGun::ammoCheckHolder)
      .field("shotgunAnim", &shootGun::shotgunAnim)
      .field("soundHolder", &shootGun::soundHolder)
      .field("brekkaHearSound", &shootGun::brekkaHearSound)
      .field("noiceDP", &shootGun::noiceDP)
      .playsClip(std::string(kGunClip))
      .playsClip(std::string(kViewClip));
}

// The fire button shows only while the shotgun is held loaded; a press that outlived that (the
// gun put down in the same frame) must not fire an empty gun.
void shootGun::update() {
  if (!shooting) return;
  // Cleared before the load is checked, so a press made with no loaded gun is lost instead of
  // firing by itself once a gun is loaded later.
  shooting = false;
  auto* gun = componentOf<pickUp>(ammoCheckHolder);
  if (gun && gun->haveoldShotgun && gun->oldShotgunLoaded) fire(*gun);
}

void shootGun::fire(pickUp& gun) {
  recoil();
  engine::show(shootButton, false);
  // The load is the guard against a second shot: a press in a later frame finds it false in update
  // and stops there.
  gun.oldShotgunLoaded = false;
  if (auto* sounds = componentOf<soundEffects>(soundHolder)) sounds->GunShoot();
  leaveNoise();
  engine().journal().post("shotgun fired");
  if (!SeeRay1) return;
  const engine::Transform& aim = SeeRay1->transform();
  if (auto hit = shot(aim.position(), aim.forward())) strike(*hit, aim.forward());
}

void shootGun::recoil() {
  if (shotgunAnim) shotgunAnim->play(kGunClip);
  if (playerShootAnim) playerShootAnim->play(kViewClip);
}

void shootGun::leaveNoise() {
  if (!brekkaHearSound || !noiceDP) {
    engine::logLine("items", engine::describe(*this) + ": the scene sets no brekkaHearSound or noiceDP; the shot calls no one");
    return;
  }
  const engine::Transform& at = noiceDP->transform();
  scene().instantiate(*brekkaHearSound, at.position(), at.rotation());
}

// The nearest solid collider on every layer, past the shooter's own rig (the camera stands
// inside the player's capsule).
std::optional<engine::RaycastHit> shootGun::shot(glm::vec3 origin, glm::vec3 direction) const {
  const auto hits = engine::PhysicsWorld::of(*this).raycastAll(origin, direction, kRange, engine::kAllLayers,
                                                               engine::QueryTriggers::Ignore);
  for (const engine::RaycastHit& hit : hits) {
    // isChildOf asks whether this holder hangs under the hit object, so the skipped colliders are
    // those on its ancestors, such as the player's capsule. The first other hit wins, which relies
    // on raycastAll listing hits from near to far.
    if (!transform().isChildOf(hit.object->transform())) return hit;
  }
  return std::nullopt;
}

void shootGun::strike(const engine::RaycastHit& hit, glm::vec3 direction) {
  // With power 500 and a forward of (0, 0, 1) the force is (0, 0, 500). It acts at the hit point,
  // so an off-centre hit also turns the body.
  if (hit.rigidBody) hit.rigidBody->addForceAtPosition(direction * static_cast<float>(power), hit.point);
  if (hit.object->compareTag(kBrekkaTag)) {
    if (auto* brain = componentOf<EnemyAIBrekka>(Brekka)) brain->hitByGun = true;
  } else if (hit.object->compareTag(kBearTrapTag)) {
    // The trap reads this flag in its own update; one that has already sprung drops it.
    if (auto* trap = hit.object->getComponent<BearTrap>()) trap->beartrapShot = true;
  }
}

}  // namespace brekka
