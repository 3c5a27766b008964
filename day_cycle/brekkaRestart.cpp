/*
 * Counts down to Brekka's return and carries it out. Another component calls setTime and then
 * raises startTimer; from then on update takes the frame time off until the count drops below zero
 * or the player's death cuts it short. The return moves her while she is hidden, shows her again
 * and ends in noArrow, which resets the state kept on her EnemyAIBrekka.
 */
#include "day_cycle/brekkaRestart.h"

#include <string>

#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/prefs/Preferences.h"
#include "game/PreferenceKeys.h"
#include "game/Tags.h"

namespace brekka {

using engine::show;

namespace {

constexpr float kBastuHeat = 15.0f;  // seconds of heat the sauna needs again
constexpr float kBastuDoor = 20.0f;  // seconds until she would break out of the sauna again

}  // namespace

void brekkaRestart::registerType(engine::ComponentRegistry& registry) {
  registry.add<brekkaRestart>()
      .field("Brekka", &brekkaRestart::Brekka)
      .field("BrekkaBody", &brekkaRestart::BrekkaBody)
      .field("BrekkaEyeLock", &brekkaRestart::BrekkaEyeLock)
      .field("BrekkaStartPos1", &brekkaRestart::BrekkaStartPos1)
      .field("BrekkaStartPos2", &brekkaRestart::BrekkaStartPos2)
      .field("BrekkaStartPos3", &brekkaRestart::BrekkaStartPos3)
      .field("BrekkaStartPos4", &brekkaRestart::BrekkaStartPos4)
      .field("timerCount", &brekkaRestart::timerCount)
      .field("startTimer", &brekkaRestart::startTimer)
      .field("RandomNR", &brekkaRestart::RandomNR)
      .field("playerFallDead", &brekkaRestart::playerFallDead)
      .playsClip("Walk");
}

// Only sets the count and does not start it. An unlisted level such as 4 keeps whatever the last
// countdown left.
void brekkaRestart::setTime() {
  switch (engine().preferences().getInt(kDifficultyKey, 0)) {
    case 0: timerCount = kNormalReturn; break;
    case 1: timerCount = kEasyReturn; break;
    case 2: timerCount = kHardReturn; break;
    case 3: timerCount = kExtremeReturn; break;
    default: break;
  }
}

void brekkaRestart::update() {
  if (!startTimer) return;
  timerCount -= time().deltaTime();
  // The test is for below zero, so a hard or extreme count of 0 ends on the first update with time
  // in it: 0 minus 0.02 is -0.02.
  if (timerCount < 0.0f || playerFallDead) returnBrekka();
}

void brekkaRestart::returnBrekka() {
  // Cleared first, so update does not bring her back again on the next frame.
  startTimer = false;
  show(Brekka, false);
  // The number must lie in 1 to 4, since startPosition subtracts one and indexes its four places
  // without a check: 4 reads places[3].
  int number = random().range(1, 5);
  RandomNR = static_cast<float>(number);
  engine::Transform* place = startPosition(number);
  if (Brekka && place) {
    Brekka->transform().setPosition(place->position());
  } else {
    engine::logLine("day", engine::describe(*this) + ": the scene sets no Brekka or BrekkaStartPos" +
                               std::to_string(number) + "; she returns where she was");
  }
  show(Brekka, true);
  if (Brekka) Brekka->setTag(std::string(kBrekkaTag));
  show(BrekkaBody, true);
  if (auto* brain = engine::componentOf<EnemyAIBrekka>(Brekka)) brain->setBodyPresent(true);
  engine().journal().post(Brekka && place ? "brekka returns at " + place->object().name() : "brekka returns");
  // Cleared once used, or the next countdown would end at once as well.
  playerFallDead = false;
  noArrow();
}

engine::Transform* brekkaRestart::startPosition(int number) const {
  engine::Transform* places[] = {BrekkaStartPos1, BrekkaStartPos2, BrekkaStartPos3, BrekkaStartPos4};
  return places[number - 1];
}

void brekkaRestart::noArrow() {
  auto* brain = Brekka ? Brekka->getComponent<EnemyAIBrekka>() : nullptr;
  if (brain) {
    brain->hitByArrow = brain->hitByGun = brain->hitByCar = brain->freeze = false;
    brain->brekkaStandBesideCar = brain->bastuKilled = brain->ragdollSpawn = brain->brekkaInBastu = false;
    brain->bastuTimer = kBastuHeat;
    brain->bastuDoorTimer = kBastuDoor;
    brain->bastuTimeOff = brain->huntPlayer = brain->brekkaIsFollow = false;
    brain->hitByPepperStart = brain->brekkaPepperReact = brain->hitByPepper = brain->seePlayer = false;
    // The one flag here that is set and not cleared.
    brain->waypointStop = true;
  }
  // Stands between the two checks of brain so that the eye lock goes off even when Brekka has no
  // EnemyAIBrekka.
  show(BrekkaEyeLock, false);
  if (!brain) return;
  // Three cases: without the teddy only the spider's flag is reset; with the teddy and a dead
  // spider both flags are reset; with the teddy and a living spider both stay and she gets her
  // chase speed.
  if (!brain->playerHaveTeddy) {
    brain->spiderIsDead = false;
  } else if (brain->spiderIsDead) {
    brain->spiderIsDead = false;
    brain->playerHaveTeddy = false;
  } else {
    // She comes back while the player carries the teddy: straight back to the chase pace.
    if (brain->navComponent) brain->navComponent->speed = brain->brekkasVarSpeed;
    auto* clips = brain->animationHolder ? brain->animationHolder->getComponent<engine::ClipPlayer>() : nullptr;
    if (clips) clips->setSpeed("Walk", brain->brekkasAnimSpeed);
  }
}

}  // namespace brekka
