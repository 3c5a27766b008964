/*
 * Casts a ray from SeeRay each frame and acts on what it hits: a sprung trap shows the remove
 * button, and holding that button fills the bar until the trap opens. Control passes back and
 * forth with removeBeartrap, found on the button's own object: seeTrap goes to it, destroyTrap
 * comes back. Opening the trap removes it, restores the player's controls and ends the hold.
 */
#include "player/seeBearTrap.h"

#include "engine/audio/OneShotAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiImage.h"
#include "game/Tags.h"
#include "player/FPSControllerNEW.h"
#include "player/playerCrawl.h"
#include "player/removeBeartrap.h"

namespace brekka {

using engine::componentOf;

void seeBearTrap::registerType(engine::ComponentRegistry& registry) {
  using T = seeBearTrap;
  registry.add<T>()
      .field("layerMask", &T::layerMask)
      .field("button", &T::button)
      .field("removeBar", &T::removeBar)
      .field("trapBar", &T::trapBar).optional()
      .field("SeeRay", &T::SeeRay)
      .field("destroyTrap", &T::destroyTrap)
      .field("playerTaken", &T::playerTaken)
      .field("player", &T::player)
      .field("joystick", &T::joystick)
      .field("crawlButton", &T::crawlButton)
      .field("allBedButtons", &T::allBedButtons)
      .field("removeBeartrapSound", &T::removeBeartrapSound);
}

// The default 256 is bit 8 alone, so inverted it hits every layer but 8. A second inversion would
// undo the first.
void seeBearTrap::start() { layerMask = ~layerMask; }

// The ray starts inside the player's own capsule and passes the volumes the player stands in;
// a trap is hit on its solid plate.
void seeBearTrap::update() {
  if (playerTaken || !SeeRay) return;
  const auto hit = engine::PhysicsWorld::of(*this).raycast(SeeRay->position(), SeeRay->forward(), kRayLength,
                                                           static_cast<engine::LayerMask>(layerMask),
                                                           engine::QueryTriggers::Ignore);
  // A hit on anything but a sprung trap or the floor changes nothing: the button and destroyTrap
  // keep their last state.
  if (!hit) lookAway();
  else if (hit->object->compareTag(kSprungBearTrapTag)) lookAtTrap(*hit->object);
  else if (hit->object->compareTag(kFloorTag)) lookAway();
}

void seeBearTrap::lookAtTrap(engine::SceneObject& trap) {
  showButton(true);
  if (!destroyTrap || !removeBar) return;
  removeBar->fillAmount += time().deltaTime() * kFillRate;
  // Checked in the frame that fills the bar, so the trap opens without waiting for another one.
  if (removeBar->fillAmount >= 1.0f) openTrap(trap);
}

void seeBearTrap::lookAway() {
  showButton(false);
  destroyTrap = false;
}

void seeBearTrap::showButton(bool shown) {
  if (button) {
    button->setEnabled(shown);
    // Without this flag removeBeartrap ignores touches and keeps the bar at 0.
    if (auto* remove = button->object().getComponent<removeBeartrap>()) remove->seeTrap = shown;
  }
  engine::show(trapBar, shown);
}

// The trap is gone and the player stands free again, at full speed and height.
void seeBearTrap::openTrap(engine::SceneObject& trap) {
  // Relies on lookAtTrap() having checked that removeBar is set.
  removeBar->fillAmount = 0.0f;
  // Copied before the trap is destroyed, because the sound is played at this spot afterwards.
  const glm::vec3 at = trap.transform().position();
  scene().destroy(trap);
  if (auto* controller = componentOf<FPSControllerNEW>(player)) {
    // Fixed values, not the speeds the player had before being caught.
    controller->forwardSpeed = 5.0f;
    controller->backwardSpeed = 4.0f;
    controller->sidestepSpeed = 5.0f;
  }
  engine::show(joystick, true);
  engine::show(crawlButton, true);
  engine::show(allBedButtons, true);
  if (auto* mover = componentOf<engine::CharacterMover>(player)) mover->setHeight(playerCrawl::kStandHeight);
  // Clears destroyTrap too, so a finger still on the button does not go on prying once the trap is
  // gone.
  lookAway();
  if (removeBeartrapSound) engine::playClipAtPoint(scene(), *removeBeartrapSound, at);
  engine().journal().post("player freed from the bear trap");
}

}  // namespace brekka
