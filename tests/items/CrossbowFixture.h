#pragma once
// The crossbow's fixture: the pick-up room (PickUpFixture.h) with the crossbow's shot (ShootArrow)
// on the hand holder, wired to the room's crossbow parts, and its fire button, a 100-pixel square
// at kFireButton. The flying arrow's template is built as the house's: a swept 3 cm sphere at its
// tip, a trigger along the shaft reaching 5 cm past it, arrowHit sinking it 0.1 m and leaving a
// copy of "PickableArrow" after a hit on her. Brekka is "BrekkaParent", tagged "brekka": a
// kinematic body with her 0.45 m capsule, an apron box on its front and her 3.5 m proximity
// volume, standing on the aim line with her front kHerFront metres ahead of the eye; her brain is
// switched off, so only the arrow acts on it. The hands' box is gone: the house's hand models have
// no colliders. Gravity is off unless a test switches it on.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "enemy/EnemyAIBrekka.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "items/FireButtons.h"
#include "items/ShootArrow.h"
#include "items/arrowHit.h"
#include "tests/items/PickUpFixture.h"

namespace crossbow_fixture {

using engine::SceneObject;

inline constexpr glm::vec2 kFireButton{640.0f, 560.0f};
inline constexpr float kHerFront = 6.0f;
inline constexpr float kHerRadius = 0.45f;
inline constexpr float kArrowDepth = 0.1f;
/// Where the arrow leaves the crossbow, as the house's spawn point sits before the camera.
inline constexpr glm::vec3 kSpawn = pickup_fixture::kEye + glm::vec3(0.2f, -0.15f, 0.6f);

struct CrossbowRoom : pickup_fixture::PickUpRoom {
  CrossbowRoom() {
    physics.setGravity(glm::vec3(0.0f));
    scene().find("Hands")->setActive(false);
    part("shootArrowRay").transform().setPosition(kSpawn);
    pickable = addTemplate("PickableArrow", [](SceneObject& root) {
      root.setTag("arrow");
      root.addComponent<engine::BoxCollider>().size = {0.08f, 0.08f, 0.7f};
    });
    flying = addTemplate("FlyingArrow", [this](SceneObject& root) { buildFlyingArrow(root); });
    makeCrossbow();
    makeBrekka();
  }

  /// Takes the crossbow and loads an arrow, as the player does.
  void load() {
    take("armborst");
    take("arrow");
  }
  /// A finger comes down on the fire button and stays; one more frame lets the shot act on it.
  void pressFire() {
    input.fingerDown(7, kFireButton);
    steps(1);
    input.fingerUp(7, kFireButton);
    steps(1);
  }
  /// A flying arrow made by hand at `at`, flying along +z at `speed`, as the shot makes it.
  SceneObject& arrowAt(glm::vec3 at, float speed) {
    SceneObject& a = scene().instantiate(*flying, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    a.getComponent<engine::RigidBody>()->setVelocity({0.0f, 0.0f, speed});
    return a;
  }
  SceneObject& her() { return brekka->object(); }
  /// How far `point` lies from her capsule's axis, horizontally.
  float fromHerAxis(glm::vec3 point) {
    glm::vec3 axis = her().transform().position();
    return glm::length(glm::vec2(point.x - axis.x, point.z - axis.z));
  }

  brekka::ShootArrow* crossbow = nullptr;
  brekka::EnemyAIBrekka* brekka = nullptr;
  const engine::Template* flying = nullptr;
  const engine::Template* pickable = nullptr;
  const engine::SoundClip* shootSound = nullptr;

 private:
  const engine::Template* addTemplate(const std::string& name, engine::CodeTemplate::Fill fill) {
    templates.push_back(std::make_unique<engine::CodeTemplate>(name, std::move(fill)));
    return templates.back().get();
  }
  void buildFlyingArrow(SceneObject& root) {
    root.addComponent<engine::SphereCollider>().radius = 0.03f;
    auto& shaft = root.addComponent<engine::BoxCollider>();
    shaft.size = {0.1f, 0.1f, 0.7f};
    shaft.center = {0.0f, 0.0f, -0.27f};
    shaft.isTrigger = true;
    auto& body = root.addComponent<engine::RigidBody>();
    body.mass = 0.1f;
    body.continuousCollision = true;
    auto& hit = root.addComponent<brekka::arrowHit>();
    hit.depth = kArrowDepth;
    hit.arrow = pickable;
  }
  void makeCrossbow() {
    crossbow = &holder->addComponent<brekka::ShootArrow>();
    crossbow->SeeRay = seeRay;
    crossbow->arrow = flying;
    crossbow->bulletSpawn = &part("shootArrowRay");
    crossbow->shootButton = &part("arrowButton");
    crossbow->arrowCheckHolder = holder;
    crossbow->laddad = &part("Armborstladdad");
    crossbow->Oladdad = &part("ArmborstOladdad");
    crossbow->Arrow = &part("arrowArmborst");
    auto clip = std::make_unique<engine::SoundClip>("crossbowShoot", 1000, 1, std::vector<float>(200, 0.0f));
    shootSound = &static_cast<const engine::SoundClip&>(driver.engine().assets().add(std::move(clip)));
    auto* sounds = items->soundHolder->getComponent<brekka::soundEffects>();
    sounds->crossbowShoot = shootSound;
    crossbow->soundHolder = items->soundHolder;
    SceneObject& button = part("arrowButton");
    auto& image = button.addComponent<engine::UiImage>();
    const glm::vec2 offset = kFireButton - glm::vec2(640.0f, 360.0f);
    image.rect.offsetMin = offset - glm::vec2(50.0f);
    image.rect.offsetMax = offset + glm::vec2(50.0f);
    button.addComponent<brekka::shootArrowButton>().shootHolder = holder;
  }
  void makeBrekka() {
    scene().beginBuild();
    SceneObject& o = scene().create("BrekkaParent");
    o.setTag("brekka");
    o.transform().setPosition({0.0f, 0.0f, kHerFront + kHerRadius});
    auto& capsule = o.addComponent<engine::CapsuleCollider>();
    capsule.radius = kHerRadius;
    capsule.height = 2.6f;
    capsule.center = {0.0f, 1.3f, 0.0f};
    auto& apron = o.addComponent<engine::BoxCollider>();
    apron.size = {0.6f, 1.3f, 0.05f};
    apron.center = {0.0f, 1.0f, -kHerRadius + 0.025f};
    auto& near = o.addComponent<engine::SphereCollider>();
    near.radius = 3.5f;
    near.center = {0.0f, 1.3f, 0.0f};
    near.isTrigger = true;
    auto& body = o.addComponent<engine::RigidBody>();
    body.isKinematic = true;
    brekka = &o.addComponent<brekka::EnemyAIBrekka>();
    brekka->setEnabled(false);
    scene().endBuild();
  }
};

}  // namespace crossbow_fixture
