/*
 * Keeps the teddy from colliding with the player and brings it back when it reaches the reset
 * floor. start and onTriggerEnter both go through ignorePlayer, which pairs each collider of
 * ParentObject with the player's mover. The component sits on a trigger volume, so it acts on
 * ParentObject and not on its own object.
 */
#include "items/teddyFalls.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/Tags.h"

namespace brekka {
namespace {

constexpr std::string_view kPlayerName = "Player";

}  // namespace

void teddyFalls::registerType(engine::ComponentRegistry& registry) {
  registry.add<teddyFalls>()
      .field("objectResetPos", &teddyFalls::objectResetPos)
      .field("ParentObject", &teddyFalls::ParentObject)
      .field("player", &teddyFalls::player).optional()
      .looksUpObject(std::string(kPlayerName))
      .looksUpTag(std::string(kResetFloorTag));
}

void teddyFalls::start() {
  if (engine::SceneObject* found = scene().find(kPlayerName)) {
    player = &found->transform();
    ignorePlayer(*found);
  }
}

void teddyFalls::onTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag(kPlayerTag)) {
    // Repeats the work of start for a player object that was not found by name then.
    ignorePlayer(other);
  } else if (other.compareTag(kResetFloorTag) && ParentObject && objectResetPos) {
    ParentObject->transform().setPosition(objectResetPos->position());
    // Without this the teddy would arrive at the reset point still carrying its falling speed.
    if (auto* body = ParentObject->getComponent<engine::RigidBody>()) body->setVelocity(glm::vec3(0.0f));
  }
}

void teddyFalls::ignorePlayer(engine::SceneObject& playerObject) {
  auto* mover = playerObject.getComponent<engine::CharacterMover>();
  if (!mover || !ParentObject) return;
  for (engine::Collider* collider : ParentObject->getComponents<engine::Collider>()) {
    engine::PhysicsWorld::of(*this).ignoreCollision(*collider, *mover);
  }
}

}  // namespace brekka
