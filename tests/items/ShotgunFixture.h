#pragma once
// The shotgun's fixture: the pick-up room with the player's body, the shot and its fire button,
// and the garage workbench where the parts are delivered.
//
// The camera now stands inside the player's capsule ("Player", a character mover 2 m tall on
// layer 8, feet at the origin), as in the house; the pick-up room's box of hands, which stands
// for that body there, is taken away. shootGun sits on the hand holder with every field wired:
// the view's clip player "View" ("shootGun"), the shotgun's ("Load", "OpenEmpty", "Shoot"), the
// sound bank's shot, the fire button (a 100-pixel square right of the pick-up room's three) and
// the noise template "ShotNoise", copied at "NoiceDP" before the player's feet. Things to shoot
// stand on the aim line, at eye height. The bench's volume is a 2 m box 5 m behind the player.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"
#include "items/DeliverShotgunParts.h"
#include "items/FireButtons.h"
#include "items/shootGun.h"
#include "tests/items/PickUpFixture.h"

namespace shotgun_fixture {

using engine::SceneObject;
using pickup_fixture::kEye;

inline constexpr glm::vec2 kFireButton{1040.0f, 360.0f};
inline constexpr glm::vec3 kNoisePoint{0.0f, 0.3f, 0.6f};
inline constexpr glm::vec3 kBench{0.0f, 1.0f, -5.0f};

struct ShotgunRoom : pickup_fixture::PickUpRoom {
  ShotgunRoom() {
    makePlayer();
    makeGun();
    makeBench();
    steps(1);
  }

  /// Takes the shotgun and loads it.
  void loadGun() {
    take("shotgun");
    take("ammo");
  }
  void fire() { tap(kFireButton); }
  /// How many copies of the noise template lie in the scene.
  std::size_t noises() { return copies("ShotNoise").size(); }

  /// A box of `size` metres tagged `tag` on the aim line, `distance` metres ahead of the eye.
  SceneObject& ahead(const std::string& name, const std::string& tag, float distance, glm::vec3 size,
                     bool trigger = false) {
    return box(name, tag, kEye + glm::vec3(0, 0, distance), size, trigger);
  }
  /// Brekka's body, `distance` metres ahead, her brain switched off.
  brekka::EnemyAIBrekka& brekkaAt(float distance) {
    SceneObject& body = ahead("BrekkaParent", "brekka", distance, {0.9f, 2.6f, 0.9f});
    auto& brain = body.addComponent<brekka::EnemyAIBrekka>();
    brain.setEnabled(false);
    gun->Brekka = &body;
    return brain;
  }
  /// A free 0.5 m box of 1 kg floating `distance` metres ahead, its centre `above` the aim line.
  engine::RigidBody& crateAt(float distance, float above) {
    scene().beginBuild();
    SceneObject& crate = make("Crate", kEye + glm::vec3(0, above, distance));
    auto& body = crate.addComponent<engine::RigidBody>();
    body.mass = 1.0f;
    body.useGravity = false;
    crate.addComponent<engine::BoxCollider>().size = glm::vec3(0.5f);
    scene().endBuild();
    return body;
  }
  /// Moves the player's feet to `feet`; the trigger volumes see it at the next physics step.
  void stepTo(glm::vec3 feet) {
    player->transform().setPosition(feet);
    steps(2);
  }

  SceneObject* player = nullptr;
  brekka::shootGun* gun = nullptr;
  engine::ClipPlayer* view = nullptr;
  SceneObject* noisePoint = nullptr;
  brekka::DeliverShotgunParts* bench = nullptr;

 private:
  void makePlayer() {
    scene().find("Hands")->setActive(false);
    scene().beginBuild();
    player = &make("Player");
    player->setTag("Player");
    player->setLayer(8);
    auto& mover = player->addComponent<engine::CharacterMover>();
    mover.height = 2.0f;
    mover.radius = 0.45f;
    mover.center = {0, 1.0f, 0};
    scene().endBuild();
    seeRay->transform().setParent(&player->transform());
    noisePoint = &make("NoiceDP", kNoisePoint, &player->transform());
    noisePoint->transform().setLocalEulerAngles({0, 30, 0});
  }
  void makeGun() {
    gun = &holder->addComponent<brekka::shootGun>();
    gun->SeeRay1 = seeRay;
    gun->ammoCheckHolder = holder;
    gun->soundHolder = items->soundHolder;
    items->soundHolder->getComponent<brekka::soundEffects>()->gunShot = sound("gunShot");
    gun->brekkaHearSound = copyOf("ShotNoise", "Untagged");
    gun->noiceDP = noisePoint;
    view = &make("View").addComponent<engine::ClipPlayer>();
    addClip(*view, "shootGun");
    addClip(*shotgunClips, "Shoot");
    gun->playerShootAnim = view;
    gun->shotgunAnim = shotgunClips;
    SceneObject& button = *items->shootButton;
    auto& image = button.addComponent<engine::UiImage>();
    const glm::vec2 offset = kFireButton - glm::vec2(640.0f, 360.0f);
    image.rect.offsetMin = offset - glm::vec2(50.0f);
    image.rect.offsetMax = offset + glm::vec2(50.0f);
    button.addComponent<brekka::shootGunButton>().shootHolder = holder;
    gun->shootButton = &button;
  }
  void makeBench() {
    SceneObject& volume = box("ShotgunDelivery", "Untagged", kBench, glm::vec3(2.0f), true);
    volume.addComponent<engine::AudioSource>();
    bench = &volume.addComponent<brekka::DeliverShotgunParts>();
    bench->Player = holder;
    bench->shotgunPart1Table = &hidden("shotgunPart1Table");
    bench->shotgunPart2Table = &hidden("shotgunPart2Table");
    bench->shotgunPart3Table = &hidden("shotgunPart3Table");
    bench->shotgunPart1Hand = items->gunDel1;
    bench->shotgunPart2Hand = items->gunDel2;
    bench->shotgunPart3Hand = items->gunDel3;
    bench->dropObjectButton = items->dropObjectButton;
    bench->Shotgun = &hidden("Shotgun");
    bench->moreAmmo = &hidden("moreAmmo");
    bench->placeObjectSound = sound("placeObjectSound");
  }
  void addClip(engine::ClipPlayer& player, const char* name) {
    auto made = std::make_unique<engine::AnimationClip>(name, 0.4f);
    player.addClip(static_cast<const engine::AnimationClip&>(driver.engine().assets().add(std::move(made))));
  }
};

}  // namespace shotgun_fixture
