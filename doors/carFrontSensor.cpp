/*
 * Handles what happens when the car's nose hits something tagged as a car obstacle. Each hit first
 * stops the car through checkTheCar, then one of three paths runs: the shut port, a wall blow that
 * leaves cracks, or the final breakthrough. The first two share blow for the immediate effects,
 * wait, and then hand the controls back through offerReverse; the breakthrough switches the scene
 * over at once, with no wait. The port message is started by hitPort and ended by update.
 */
#include "doors/carFrontSensor.h"

#include <string>

#include "doors/checkTheCar.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "game/ObjectNames.h"
#include "game/Tags.h"

namespace brekka {

using engine::show;

void carFrontSensor::registerType(engine::ComponentRegistry& registry) {
  using S = carFrontSensor;
  registry.add<S>()
      .field("gameController", &S::gameController)
      .field("forwardButton", &S::forwardButton)
      .field("ReverseButton", &S::ReverseButton)
      .field("outOffCarButton", &S::outOffCarButton)
      .field("optionButton", &S::optionButton)
      .field("garagedoorOpen", &S::garagedoorOpen)
      .field("hitGaragedoorCounter", &S::hitGaragedoorCounter)
      .field("brickWallStart", &S::brickWallStart)
      .field("brickWallBroken", &S::brickWallBroken)
      .template field<const engine::Texture*>("brokenTextureMin", &S::brokenTextureMin)
      .template field<const engine::Texture*>("brokenTextureMax", &S::brokenTextureMax)
      .field("camInCar", &S::camInCar)
      .field("escapeCam", &S::escapeCam)
      .field("brekka", &S::brekka)
      .field("dust1", &S::dust1)
      .field("dust2", &S::dust2)
      .field("headAnim", &S::headAnim)
      .field("carForwardSound", &S::carForwardSound)
      .field("engineOnSound", &S::engineOnSound)
      .field("crashSound", &S::crashSound)
      .field("crashSoundPort", &S::crashSoundPort)
      .field("CarHitTriggers", &S::CarHitTriggers)
      .field("shouldOpenDoorFirstText", &S::shouldOpenDoorFirstText)
      .field("textTimerOnOff", &S::textTimerOnOff)
      .field("textTimer", &S::textTimer)
      .field("textShown", &S::textShown)
      .playsClip(std::string(kHeadClip));
}

void carFrontSensor::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kCarHitTag)) return;
  if (auto* engineState = car()) {
    // Set before any sequence starts: carDrive moves the car forward while carMoving is true, so
    // it stops now and not after the blow's wait.
    engineState->reverseOK = true;
    engineState->forwardOK = false;
    engineState->carMoving = false;
  }
  // The shut port is tested first, so hits on it never add to the wall's counter.
  if (!garagedoorOpen) {
    startSequence(hitPort());
  } else if (hitGaragedoorCounter < 2.0f) {
    startSequence(hitWall());
  } else {
    breakThrough();
  }
}

engine::Sequence carFrontSensor::hitPort() {
  engine().journal().post("car hits the shut port");
  blow(crashSoundPort);
  co_await engine::waitSeconds(kBlowSeconds);
  offerReverse();
  // Checked after offerReverse, so a repeated hit on the port still brings the controls back, just
  // without the message.
  if (textShown) co_return;
  textShown = true;
  show(shouldOpenDoorFirstText, true);
  textTimer = 0.0f;
  textTimerOnOff = true;
  if (shouldOpenDoorFirstText) engine().journal().post("hint " + shouldOpenDoorFirstText->name());
}

// The first blow cracks the wall, the second cracks it badly; the counter counts them.
engine::Sequence carFrontSensor::hitWall() {
  const bool first = hitGaragedoorCounter < 1.0f;
  // Raised before the wait, so the count is already right for the next hit: 0 becomes 1, 1 becomes
  // 2, and at 2 onTriggerEnter takes the breakthrough instead.
  hitGaragedoorCounter = first ? 1.0f : 2.0f;
  crackWall(first ? brokenTextureMin : brokenTextureMax);
  show(first ? dust1.get() : dust2.get(), true);
  engine().journal().post(first ? "car hits the brick wall, it cracks" : "car hits the brick wall, it cracks badly");
  blow(crashSound);
  co_await engine::waitSeconds(kBlowSeconds);
  offerReverse();
}

// The third blow: the wall gives way and the escape camera takes the view. The counter stays 2.
void carFrontSensor::breakThrough() {
  show(brickWallStart, false);
  show(brickWallBroken, true);
  show(camInCar, false);
  show(brekka, false);
  show(escapeCam, true);
  if (auto* render = engine().system<engine::RenderWorld>()) render->fog.enabled = false;
  show(optionButton, false);
  // The ragdoll is looked up by name at this moment, and there may be none.
  if (engine::SceneObject* ragdoll = scene().find(kRagdollCloneName)) scene().destroy(*ragdoll);
  replay(crashSound);
  show(CarHitTriggers, false);
  engine().journal().post("car breaks through the brick wall");
}

// The hit volumes go away here and return when carDrive next drives forward, so the car can roll
// back without striking the same face again.
void carFrontSensor::blow(engine::SceneObject* sound) {
  if (auto* head = engine::componentOf<engine::ClipPlayer>(headAnim)) head->play(kHeadClip);
  show(carForwardSound, false);
  show(engineOnSound, true);
  replay(sound);
  show(CarHitTriggers, false);
}

// A crash sound plays as it is shown: shown again, it starts afresh for the next blow.
void carFrontSensor::replay(engine::SceneObject* sound) {
  show(sound, false);
  show(sound, true);
}

void carFrontSensor::offerReverse() {
  show(forwardButton, false);
  show(ReverseButton, true);
  show(outOffCarButton, true);
  show(optionButton, true);
}

void carFrontSensor::crackWall(const engine::Texture* texture) {
  // The renderer is looked for among the wall's children too, and a wall without one simply stays
  // uncracked.
  auto* wall = brickWallStart ? brickWallStart->getComponentInChildren<engine::Renderer>() : nullptr;
  if (wall) wall->material().mainTexture = texture;
}

void carFrontSensor::update() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime();
  // The message goes on the first frame past the limit: with frames of 0.5 s it still shows at 3.0
  // and is hidden at 3.5.
  if (textTimer <= kTextSeconds) return;
  textTimerOnOff = false;
  textTimer = 0.0f;
  show(shouldOpenDoorFirstText, false);
  engine().journal().post("hint gone");
}

checkTheCar* carFrontSensor::car() const { return engine::componentOf<checkTheCar>(gameController); }

}  // namespace brekka
