/*
 * On the first trigger entry by an object with the player's tag, sets a latch, starts the gate's
 * clip and sound, then walks the gate's object tree to stop its solid colliders from colliding
 * with that player's mover.
 */
#include "items/moveTunnellock.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Tags.h"

namespace brekka {
namespace {

constexpr std::string_view kSlideClip = "TunnelLock";

}  // namespace

void moveTunnellock::registerType(engine::ComponentRegistry& registry) {
  registry.add<moveTunnellock>()
      .field("LockMoved", &moveTunnellock::LockMoved)
      .field("ObjectLjud", &moveTunnellock::ObjectLjud)
      .playsClip(std::string(kSlideClip));
}

void moveTunnellock::onTriggerEnter(engine::SceneObject& other) {
  // With LockMoved already true, nothing below runs, the collision change included.
  if (LockMoved || !other.compareTag(kPlayerTag)) return;
  LockMoved = true;
  // Clip player, sound source and sound are each optional: a missing one skips its own effect, and
  // the player is still let through.
  if (auto* clips = object().getComponent<engine::ClipPlayer>()) clips->play(kSlideClip);
  auto* source = object().getComponent<engine::AudioSource>();
  if (source && ObjectLjud) source->playOneShot(*ObjectLjud);
  letPlayerPass(other);
  engine().journal().post("tunnel lock moves aside");
}

// The gate's solid colliders, on it and its parts: its own trigger volume keeps telling who comes.
void moveTunnellock::letPlayerPass(engine::SceneObject& player) {
  auto* mover = player.getComponent<engine::CharacterMover>();
  if (mover) ignoreMover(object(), *mover);
}

// Depth first: a part's own colliders, then each child's subtree, so a gate with one child that
// has one child takes three calls. Pairs are set per collider present now; one added later still
// blocks.
void moveTunnellock::ignoreMover(engine::SceneObject& part, engine::CharacterMover& mover) {
  for (engine::Collider* collider : part.getComponents<engine::Collider>()) {
    if (!collider->isTrigger) engine::PhysicsWorld::of(*this).ignoreCollision(*collider, mover);
  }
  for (engine::Transform* child : part.transform().children()) ignoreMover(child->object(), mover);
}

}  // namespace brekka
