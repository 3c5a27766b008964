/*
 * Decides whether the car may start and runs the start. startCar checks the parts and the key,
 * then either begins the startEngine sequence and offers one drive direction or shows one of two
 * messages. The messages share one timer, which showText sets back to zero and update counts up
 * until it hides them both.
 */
#include "doors/checkTheCar.h"

#include "enemy/EnemyAIBrekka.h"
#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"

namespace brekka {

using engine::show;

void checkTheCar::registerType(engine::ComponentRegistry& registry) {
  using C = checkTheCar;
  registry.add<C>()
      .field("brekka", &C::brekka)
      .field("batteryOK", &C::batteryOK)
      .field("topplockOK", &C::topplockOK)
      .field("sparkplugOK", &C::sparkplugOK)
      .field("fuelOK", &C::fuelOK)
      .field("playerHaveCarKey", &C::playerHaveCarKey)
      .field("topplocksskruvar", &C::topplocksskruvar)
      .field("startButton", &C::startButton)
      .field("forwardButton", &C::forwardButton)
      .field("reverseButton", &C::reverseButton)
      .field("forwardOK", &C::forwardOK)
      .field("reverseOK", &C::reverseOK)
      .field("engineOn", &C::engineOn)
      .field("engineStartSound", &C::engineStartSound)
      .field("engineOnSound", &C::engineOnSound)
      .field("outOffCarButton", &C::outOffCarButton)
      .field("canNotStartCarText", &C::canNotStartCarText)
      .field("needCarKeyText", &C::needCarKeyText)
      .field("textTimerOnOff", &C::textTimerOnOff)
      .field("textTimer", &C::textTimer)
      .field("carMoving", &C::carMoving);
}

bool checkTheCar::partsInPlace() const {
  // The screw count is a float compared exactly. Whole numbers this small are exact in a float, so
  // 6 passes, while 5 or 7 refuses the start.
  return batteryOK && topplockOK && sparkplugOK && fuelOK && topplocksskruvar == kScrewsNeeded;
}

void checkTheCar::startCar() {
  if (partsInPlace() && playerHaveCarKey) {
    show(startButton, false);
    startSequence(startEngine());
    offerDirection();
    return;
  }
  // A missing part outranks a missing key: with both absent only canNotStartCarText is shown, and
  // the key is asked for once the parts are complete.
  showText(partsInPlace() ? needCarKeyText.get() : canNotStartCarText.get());
}

// Reverse unless forward alone is offered: the car stands nose to the port when it starts.
void checkTheCar::offerDirection() {
  // With both flags set, or neither, forward comes out false, so one of the two controls is shown
  // in every case.
  const bool forward = !reverseOK && forwardOK;
  show(forwardButton, forward);
  show(reverseButton, !forward);
}

engine::Sequence checkTheCar::startEngine() {
  engineOn = true;
  show(engineStartSound, true);
  // Without the brain the engine still starts; only her flag stays unset.
  if (auto* brain = engine::componentOf<EnemyAIBrekka>(brekka)) brain->playerStartCar = true;
  engine().journal().post("car engine starts");
  co_await engine::waitSeconds(kStarterSeconds);
  // engineOn has been true since before the 0.6 s wait, so it cannot be read as a sign that this
  // sound is playing.
  show(engineOnSound, true);
}

void checkTheCar::showText(engine::SceneObject* text) {
  show(text, true);
  // A text asked for 2 s into an earlier one starts the count again, so both stay up for 3 s more
  // and go together.
  textTimer = 0.0f;
  textTimerOnOff = true;
  if (text) engine().journal().post("hint " + text->name());
}

// The key message stays up too, for 3 s: a message that never hid would cover the screen for good.
void checkTheCar::update() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime();
  if (textTimer <= kTextSeconds) return;
  textTimerOnOff = false;
  textTimer = 0.0f;
  show(canNotStartCarText, false);
  show(needCarKeyText, false);
  engine().journal().post("hint gone");
}

}  // namespace brekka
