/*
 * Turns the contacts of the character mover on the same object into pushes: each physics step,
 * every non-kinematic body met by a level enough move has its velocity set.
 */
#include "doors/pushRigidbody.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"

namespace brekka {

void pushRigidbody::registerType(engine::ComponentRegistry& registry) {
  registry.add<pushRigidbody>().field("pushPower", &pushRigidbody::pushPower);
}

void pushRigidbody::fixedUpdate() {
  auto* mover = object().getComponent<engine::CharacterMover>();
  if (!mover) return;
  for (const engine::MoverContact& contact : mover->contacts()) {
    if (!contact.body || contact.body->isKinematic || contact.moveDirection.y < kLowestPush) continue;
    // Not rescaled after flattening: direction (0.8, 0.6, 0) at power 2 gives (1.6, 0, 0).
    const glm::vec3 along{contact.moveDirection.x, 0.0f, contact.moveDirection.z};
    contact.body->setVelocity(along * pushPower);
  }
}

}  // namespace brekka
