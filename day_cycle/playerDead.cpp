/*
 * Plays the endings of the game over one shared black image, which fades away to reveal a scene
 * and comes back to hide its end. The four scenes clear away ragdolls and music and switch their
 * own actors on. Scenes 1 to 3 then run on timed waits and finish in showGameOver, which shows the
 * text and hands over to the main menu. The practice ending goes straight to showGameOver, while
 * scene 4 sets up its picture and returns. Fades and clips are started, not awaited, so the waits
 * between them have to be kept in step with their lengths.
 */
#include "day_cycle/playerDead.h"

#include <string>

#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "front_end/FetchAds.h"
#include "player/playerInBeartrap.h"

namespace brekka {

using engine::componentOf;
using engine::show;
using engine::waitSeconds;

namespace {

constexpr float kBrekkaClipFade = 0.3f;   // seconds of her cross-fades in scene 2
// At this speed the 0.7 seconds between the lunge and the fade to black show 0.7 * 3 = 2.1 seconds
// of the clip.
constexpr float kBrekkaEndSpeed = 3.0f;   // scene 1's lunge plays three times as fast as authored

}  // namespace

void playerDead::registerType(engine::ComponentRegistry& registry) {
  // The looked-up names are those removeRagdolls and startEndScene3 search for, and the clip names
  // are ones the scenes play. A name changed there has to change here too.
  registry.add<playerDead>()
      .field("Death", &playerDead::Death)
      .field("blackScreenTexture", &playerDead::blackScreenTexture)
      .field("fadeBlackSpeed", &playerDead::fadeBlackSpeed)
      .field("cam1", &playerDead::cam1).field("cam2", &playerDead::cam2)
      .field("endScene2", &playerDead::endScene2)
      .field("PlayerendScene3", &playerDead::PlayerendScene3)
      .field("player", &playerDead::player)
      .field("brekka", &playerDead::brekka)
      .field("brekkaOverPlayer", &playerDead::brekkaOverPlayer)
      .field("brekkaOverPlayerAnim", &playerDead::brekkaOverPlayerAnim)
      .field("BrekkaEndPos", &playerDead::BrekkaEndPos)
      .field("cellarDoor", &playerDead::cellarDoor)
      .field("gameController", &playerDead::gameController)
      .field("bloodscreenEnd", &playerDead::bloodscreenEnd)
      .field("gameOverText", &playerDead::gameOverText)
      .field("gameOverTexture", &playerDead::gameOverTexture)
      .field("soundHolder", &playerDead::soundHolder)
      .field("musicHolder", &playerDead::musicHolder).field("musicHolderNM", &playerDead::musicHolderNM)
      .field("BGnoiceHolder", &playerDead::BGnoiceHolder)
      .field("carEngineSound", &playerDead::carEngineSound)
      .field("carEngineStart", &playerDead::carEngineStart)
      .field("carCrashSound", &playerDead::carCrashSound)
      .field("brekkaLaughSound", &playerDead::brekkaLaughSound)
      .field("playerInBed", &playerDead::playerInBed)
      .field("endSceneRunning", &playerDead::endSceneRunning)
      .field("endSceneRunning2", &playerDead::endSceneRunning2)
      .field("endSceneRunning3", &playerDead::endSceneRunning3)
      .field("giljoAnimHolder", &playerDead::giljoAnimHolder)
      .field("giljoSoundHolder", &playerDead::giljoSoundHolder)
      .field("brekkaAnimHolder", &playerDead::brekkaAnimHolder)
      .field("brekkaInCar", &playerDead::brekkaInCar)
      .field("Motorhuv", &playerDead::Motorhuv)
      .field("Car", &playerDead::Car)
      .field("carReverseSound", &playerDead::carReverseSound)
      .field("carForwardSound", &playerDead::carForwardSound)
      .field("carSensors", &playerDead::carSensors).optional()
      .field("carBumper", &playerDead::carBumper)
      .field("CarStartPos", &playerDead::CarStartPos)
      .field("GameOverScene4", &playerDead::GameOverScene4)
      .looksUpObject(std::string(kRagdollName)).looksUpObject(std::string(kForceRagdollName))
      .looksUpObject(std::string(kBumperName)).looksUpObject(std::string(kBonnetName))
      .playsClip("BrekkaEnd").playsClip("BrekkaLooking").playsClip("BrekkaPullGiljotin")
      .playsClip("giljotinOn").playsClip("motorhuvClose").playsClip("CarReverse").playsClip("CarForward");
}

engine::Sequence playerDead::startEndScene() {
  engine().journal().post("game over scene 1");
  removeRagdolls();
  endSceneRunning = true;
  show(playerInBed, false);
  for (engine::SceneObject* shown : {bloodscreenEnd.get(), Death.get(), soundHolder.get(), cam1.get()}) show(shown, true);
  show(cellarDoor, false);
  // Done before the fade below starts, so that she already stands in place when the picture
  // appears.
  putBrekkaAtTheBed();
  stopMusic();
  fadeBlack(0.0f, 2.0f);
  co_await waitSeconds(0.9);

  if (auto* hurt = componentOf<playerInBeartrap>(gameController)) hurt->playerHit();
  co_await waitSeconds(4.0);
  fadeBlack(1.0f, 0.5f);
  co_await waitSeconds(2.0);
  // The fade to black took 0.5 of the 2.0 seconds just waited, so the player and the first camera
  // go, and the second comes on, with the screen already fully dark.
  show(player, false);
  show(cam1, false);
  show(cam2, true);
  co_await waitSeconds(1.0);
  fadeBlack(0.0f, 3.5f);
  co_await waitSeconds(3.2);
  // Together with the wait above this makes 7.3 seconds. The fade takes 3.5 of them, which leaves
  // 3.8 seconds of clear view before the lunge.
  co_await waitSeconds(4.1);
  show(brekkaOverPlayer, true);
  if (auto* lunge = componentOf<engine::ClipPlayer>(brekkaOverPlayerAnim)) lunge->setSpeed("BrekkaEnd", kBrekkaEndSpeed);
  co_await waitSeconds(0.7);
  fadeBlack(1.0f, 0.2f);
  co_await waitSeconds(3.0);
  co_await showGameOver();
}

// Here brekka herself is hidden, and the object in brekkaAnimHolder performs her clips instead.
engine::Sequence playerDead::startEndScene2() {
  engine().journal().post("game over scene 2");
  removeRagdolls();
  endSceneRunning2 = true;
  show(playerInBed, false);
  show(bloodscreenEnd, true);
  show(BGnoiceHolder, false);
  show(endScene2, true);
  show(cellarDoor, false);
  show(brekka, false);
  stopMusic();
  fadeBlack(0.0f, 6.0f);
  // The fade fills the first 6.0 seconds, so the scene is seen clearly for 3.5 seconds before her
  // first clip change.
  co_await waitSeconds(9.5);

  crossFadeClip(brekkaAnimHolder, "BrekkaLooking");
  co_await waitSeconds(2.1);
  show(giljoSoundHolder, true);
  playClip(giljoAnimHolder, "giljotinOn");
  crossFadeClip(brekkaAnimHolder, "BrekkaPullGiljotin");
  // Her 0.3-second cross-fade fits inside this wait, leaving 0.6 seconds of the pull itself before
  // the screen goes black almost at once.
  co_await waitSeconds(0.9);
  fadeBlack(1.0f, 0.1f);
  co_await waitSeconds(3.0);
  co_await showGameOver();
}

engine::Sequence playerDead::startEndScene3() {
  engine().journal().post("game over scene 3");
  // The car is put back before the fade and long before its clips, which start at 7.5 + 7.0 = 14.5
  // seconds.
  parkTheCar();
  removeRagdolls();
  endSceneRunning3 = true;
  show(playerInBed, false);
  show(bloodscreenEnd, true);
  show(PlayerendScene3, true);
  show(cellarDoor, false);
  show(brekka, false);
  stopMusic();
  show(carSensors, false);
  // The bumper may have fallen off and gone, the bonnet been taken away: then nothing to do.
  if (scene().find(kBumperName)) show(carBumper, false);
  // The lookup by name tells whether the bonnet is still there; the clip itself is played on the
  // Motorhuv reference.
  if (scene().find(kBonnetName)) playClip(Motorhuv, "motorhuvClose");
  show(carEngineStart, true);
  show(carEngineSound, true);
  fadeBlack(0.0f, 6.0f);
  co_await waitSeconds(7.5);

  show(brekkaInCar, true);
  co_await waitSeconds(7.0);
  playClip(Car, "CarReverse");
  show(carReverseSound, true);
  co_await waitSeconds(5.0);
  show(carForwardSound, true);
  // The forward sound leads its clip by this wait. The clip then runs for 0.7 seconds before the
  // black and the crash sound start together, so the crash is heard rather than seen.
  co_await waitSeconds(0.3);
  playClip(Car, "CarForward");
  co_await waitSeconds(0.7);
  fadeBlack(1.0f, 0.1f);
  show(carCrashSound, true);
  co_await waitSeconds(3.0);
  show(brekkaLaughSound, true);
  co_await showGameOver();
}

// A plain function, not a sequence: it returns as soon as the fade has been started. It does not
// call showGameOver, so neither the text nor the way to the main menu comes from here.
void playerDead::startEndScene4() {
  engine().journal().post("game over scene 4");
  removeRagdolls();
  stopMusic();
  show(GameOverScene4, true);
  fadeBlack(0.0f, 6.0f);
}

engine::Sequence playerDead::gameOverNoBrekka() {
  engine().journal().post("game over practice");
  co_await showGameOver();
}

engine::Sequence playerDead::showGameOver() {
  show(gameOverText, true);
  co_await waitSeconds(4.0);
  if (gameOverTexture) gameOverTexture->crossFadeAlpha(0.0f, 2.2f, false);
  co_await waitSeconds(3.0);
  if (auto* ads = componentOf<FetchAds>(gameController)) ads->toMainMenu();
  else engine::logLine("day", "playerDead: gameController has no FetchAds; the game stays on the game over");
}

// Both of her ragdolls count: the shotgun's lies there as the arrow's does.
void playerDead::removeRagdolls() {
  // Searching again after each destroy removes several ragdolls of one name. This relies on a
  // destroyed object no longer being found; if destroy put the removal off to a later frame, the
  // inner loop would not end.
  for (std::string_view name : {kRagdollName, kForceRagdollName}) {
    while (engine::SceneObject* ragdoll = scene().find(name)) scene().destroy(*ragdoll);
  }
}

void playerDead::stopMusic() {
  show(musicHolder, false);
  show(musicHolderNM, false);
}

// Alpha 1 covers the view and 0 uncovers it. The call returns while the fade runs, so a scene that
// changes something out of sight must first wait at least the given seconds.
void playerDead::fadeBlack(float alpha, float seconds) {
  if (blackScreenTexture) blackScreenTexture->crossFadeAlpha(alpha, seconds, false);
}

// A holder without a clip player is passed over, and the scene keeps its timing without that
// movement.
void playerDead::crossFadeClip(engine::SceneObject* holder, std::string_view clip) {
  if (auto* clips = componentOf<engine::ClipPlayer>(holder)) clips->crossFade(clip, kBrekkaClipFade);
}

void playerDead::playClip(engine::SceneObject* holder, std::string_view clip) {
  if (auto* clips = componentOf<engine::ClipPlayer>(holder)) clips->play(clip);
}

// Hidden while she is moved, so that her body and agent come back at the bed, not on her way there.
void playerDead::putBrekkaAtTheBed() {
  // Without an end position she stays where she is, but her path and pose are still reset. She
  // ends active even if she was switched off before.
  if (!brekka) return;
  brekka->setActive(false);
  if (BrekkaEndPos) brekka->transform().setPositionAndRotation(BrekkaEndPos->position(), BrekkaEndPos->rotation());
  // Her brain is off, but her agent would walk on to the last place it was sent, and her body
  // would keep the pose it last held (bent down under the floor after a look under the bed).
  if (auto* agent = brekka->getComponent<engine::NavAgent>()) agent->resetPath();
  if (auto* brain = brekka->getComponent<EnemyAIBrekka>()) {
    if (auto* body = componentOf<engine::ClipPlayer>(brain->animationHolder)) body->play("idle");
  }
  brekka->setActive(true);
}

// Switched off, moved and switched on like brekka, but only the position is set, so the car keeps
// its rotation.
void playerDead::parkTheCar() {
  if (!Car) return;
  Car->setActive(false);
  if (CarStartPos) Car->transform().setPosition(CarStartPos->position());
  Car->setActive(true);
}

}  // namespace brekka
