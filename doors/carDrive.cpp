/*
 * Turns taps on the car's buttons into movement, sharing its state with checkTheCar. Each frame
 * update refreshes the controls and reads at most one tap; driveForward and reverse merely set the
 * move going, and fixedUpdate carries it out in physics steps. A forward drive lasts while
 * carMoving is set, which carFrontSensor clears at a collision, whereas a reverse ends by itself
 * once reverseLeft_ is used up.
 */
#include "doors/carDrive.h"

#include <algorithm>

#include "doors/checkTheCar.h"
#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "game/ScreenButtons.h"
#include "player/HidingButtons.h"

namespace brekka {

using engine::show;

namespace {

// The car's nose points along its local -z.
constexpr glm::vec3 kNose{0.0f, 0.0f, -1.0f};

engine::SceneObject* objectOf(engine::UiImage* image) { return image ? &image->object() : nullptr; }

}  // namespace

void carDrive::registerType(engine::ComponentRegistry& registry) {
  using D = carDrive;
  registry.add<D>()
      .field("gameController", &D::gameController)
      .field("hideButton", &D::hideButton)
      .field("startButton", &D::startButton)
      .field("forwardButton", &D::forwardButton)
      .field("reverseButton", &D::reverseButton)
      .field("outOffCarButton", &D::outOffCarButton)
      .field("CarHitTriggers", &D::CarHitTriggers)
      .field("carForwardSound", &D::carForwardSound)
      .field("carReverseSound", &D::carReverseSound)
      .field("speed", &D::speed)
      .field("reverseSpeed", &D::reverseSpeed)
      .field("reverseDistance", &D::reverseDistance);
}

void carDrive::start() { startPosition_ = object().transform().position(); }

void carDrive::update() {
  checkTheCar* engineState = car();
  auto* hiding = engine::componentOf<insideCarButton>(hideButton);
  if (!engineState || !hiding) return;
  showControls(*engineState, hiding->PlayerHiding);
  // Taps count for nothing during a move, so a reverse under way cannot be started again with a
  // fresh distance.
  if (!hiding->PlayerHiding || engineState->carMoving || reverseLeft_ > 0.0f) return;
  const auto* input = engine().system<engine::Input>();
  if (touchesEndingOn(input, startButton.get()) > 0) engineState->startCar();
  else if (touchesEndingOn(input, forwardButton.get()) > 0) driveForward(*engineState);
  else if (touchesEndingOn(input, reverseButton.get()) > 0) reverse(*engineState);
}

// Out of the car, no control of it shows; back in, the start button or the offered direction.
void carDrive::showControls(checkTheCar& engineState, bool inCar) {
  show(objectOf(startButton.get()), inCar && !engineState.engineOn);
  // The direction buttons are touched here just when the player gets in or out; in between, the
  // moves and the front sensor decide what they show.
  if (inCar == wasInCar_) return;
  wasInCar_ = inCar;
  if (inCar && engineState.engineOn) {
    engineState.offerDirection();
    return;
  }
  show(objectOf(forwardButton.get()), false);
  show(objectOf(reverseButton.get()), false);
}

void carDrive::driveForward(checkTheCar& engineState) {
  engineState.carMoving = true;
  // The front sensor hides these volumes at each collision, so they must be back before the car
  // can hit anything again.
  show(CarHitTriggers, true);
  show(objectOf(forwardButton.get()), false);
  show(outOffCarButton, false);
  // The sound plays on being shown, so hiding it first makes it start afresh.
  show(carForwardSound, false);
  show(carForwardSound, true);
  engine().journal().post("car drives forward");
}

// At its furthest back already, the car rolls no further and offers forward at once.
void carDrive::reverse(checkTheCar& engineState) {
  // The roll is cut to what is left of the allowance behind the start. With 1.5 m allowed, a car
  // 0.5 m behind rolls 1 m, one 2 m ahead rolls the full 1.5 m, and one 1.5 m behind gets 0.
  reverseLeft_ = std::max(0.0f, std::min(reverseDistance, reverseDistance - behindStart()));
  show(objectOf(reverseButton.get()), false);
  show(outOffCarButton, false);
  show(carReverseSound, false);
  show(carReverseSound, true);
  engine().journal().post("car reverses");
  if (reverseLeft_ == 0.0f) rollBack(engineState, 0.0f);
}

void carDrive::fixedUpdate() {
  checkTheCar* engineState = car();
  if (!engineState) return;
  const float step = time().deltaTime();
  engine::Transform& body = object().transform();
  if (engineState->carMoving) {
    body.setPosition(body.position() + body.transformDirection(kNose) * (speed * step));
  } else if (reverseLeft_ > 0.0f) {
    rollBack(*engineState, step);
  }
}

// Rolled back, the car offers forward again, and the way out of it.
void carDrive::rollBack(checkTheCar& engineState, float step) {
  // The last step is shortened to the distance left, so the car never overshoots. At 1.5 m/s and a
  // 0.02 s step it moves 0.03 m.
  const float move = std::min(reverseLeft_, reverseSpeed * step);
  engine::Transform& body = object().transform();
  body.setPosition(body.position() - body.transformDirection(kNose) * move);
  reverseLeft_ -= move;
  if (reverseLeft_ > 0.0f) return;
  reverseLeft_ = 0.0f;
  engineState.forwardOK = true;
  engineState.reverseOK = false;
  engineState.offerDirection();
  show(outOffCarButton, true);
}

// Negative while the car is ahead of its start. With the nose along -z, a start at z = 0 and the
// car at z = 1, the result is 1.
float carDrive::behindStart() const {
  const engine::Transform& body = object().transform();
  return glm::dot(startPosition_ - body.position(), body.transformDirection(kNose));
}

checkTheCar* carDrive::car() const { return engine::componentOf<checkTheCar>(gameController); }

}  // namespace brekka
