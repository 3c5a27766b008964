/*
 * Takes the player out of the game after a catch or a deadly fall and hands over to endDay. For a
 * catch, update sees brekkaTakePlayer, starts faceBrekka once and keeps turning the view toward
 * brekkaEye while that sequence waits. A fall runs fallingDead instead, which has no turn and no
 * caught sound. Both stop the player, hide the controls, tell doors and items that the player is
 * taken, and finish in startEndDay. The zoom runs beside them, driven by startFOV and stopFOV.
 */
#include "day_cycle/playerCaught.h"

#include "audio/soundEffects.h"
#include "items/InventoryController.h"
#include "day_cycle/MainCameraLook.h"
#include "day_cycle/brekkaRestart.h"
#include "day_cycle/endDay.h"
#include "doors/openDoors.h"
#include "items/pickUp.h"
#include "player/playerCrawl.h"
#include "player/playerInBeartrap.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"

namespace brekka {

using engine::componentOf;
using engine::show;

namespace {

constexpr float kFaceWait = 0.2f;        // seconds between taking the player and the end of day
constexpr float kStruckWait = 0.8f;      // seconds before the struck catch's death animation
constexpr float kDeathCrossFade = 0.3f;  // seconds of the fade into "PlayerDie"

}  // namespace

void playerCaught::registerType(engine::ComponentRegistry& registry) {
  registry.add<playerCaught>()
      .field("Death", &playerCaught::Death)
      .field("brekkaTakePlayer", &playerCaught::brekkaTakePlayer)
      .field("brekka", &playerCaught::brekka)
      .field("brekkaEye", &playerCaught::brekkaEye)
      .field("playerEye", &playerCaught::playerEye)
      .field("speed", &playerCaught::speed)
      .field("joystick", &playerCaught::joystick)
      .field("swipe", &playerCaught::swipe)
      .field("duckaKnapp", &playerCaught::duckaKnapp)
      .field("optionButton", &playerCaught::optionButton)
      .field("trapButton", &playerCaught::trapButton)
      .field("trapBar", &playerCaught::trapBar)
      .field("bedButton1", &playerCaught::bedButton1)
      .field("bedButton2", &playerCaught::bedButton2)
      .field("bedButton3", &playerCaught::bedButton3)
      .field("CoffinButton1", &playerCaught::CoffinButton1)
      .field("CoffinButton2", &playerCaught::CoffinButton2)
      .field("CarButton", &playerCaught::CarButton)
      .field("removeBar", &playerCaught::removeBar)
      .field("playerHukaKnapp", &playerCaught::playerHukaKnapp)
      .field("footstepScriptHolder", &playerCaught::footstepScriptHolder)
      .field("player", &playerCaught::player)
      .field("dooropener", &playerCaught::dooropener)
      .field("seeHolder", &playerCaught::seeHolder)
      .field("playerStop", &playerCaught::playerStop).optional()
      .field("playerStopscript", &playerCaught::playerStopscript).optional()
      .field("MainCam", &playerCaught::MainCam)
      .field("startFOV", &playerCaught::startFOV)
      .field("stopFOV", &playerCaught::stopFOV)
      .field("soundHolder", &playerCaught::soundHolder)
      .field("soundPlaying", &playerCaught::soundPlaying)
      .field("gameController", &playerCaught::gameController)
      .looksUpObject("Main Camera")
      .playsClip("PlayerDie")
      .check([](const playerCaught& c, engine::FieldChecks& checks) {
        if (c.speed < 0.0f) checks.fail("speed", "a turning rate of 0 or more radians per second");
      });
}

// Overwrites whatever the scene set in these two fields. The field of view is later read and set
// through playerStop, and hideControls switches playerStopscript off.
void playerCaught::start() {
  MainCameraLook found = findMainCameraLook(scene());
  playerStop = found.camera;
  playerStopscript = found.look;
}

void playerCaught::update() {
  EnemyAIBrekka* enemy = brain();
  // An active player object counts as being out of every hiding place, so the flags are cleared in
  // each such frame and can last only while that object is inactive.
  if (enemy && player && player->activeInHierarchy()) clearHidingFlags(*enemy);
  if (brekkaTakePlayer) {
    // One sequence per catch; the frames it waits still turn the view, a step per frame.
    if (facing_) {
      turnStep();
    } else {
      // Set before the sequence starts, so the next frame takes the turning branch instead of
      // starting a second one.
      facing_ = true;
      startSequence(faceBrekka());
    }
  }
  zoom();
}

// If faceBrekka is cut off before its end, a facing_ left true would make update only turn the
// view at the next catch and never start the sequence.
void playerCaught::onDisable() { facing_ = false; }

engine::Sequence playerCaught::faceBrekka() {
  turnStep();
  stopPlayer();
  if (auto* trap = componentOf<playerInBeartrap>(gameController)) trap->playerHit();
  hideControls(true);
  setPlayerTaken();
  playCaughtSound();
  EnemyAIBrekka* enemy = brain();
  if (enemy && enemy->playerCaughtLastTime) {
    co_await engine::waitSeconds(kStruckWait);
    setFov(kDeathFov);
    playDeathClip();
  }
  co_await engine::waitSeconds(kFaceWait);
  // Both flags fall with no wait between them. If facing_ were cleared a frame earlier, update
  // would start another sequence for the same catch.
  brekkaTakePlayer = false;
  facing_ = false;
  startEndDay();
}

// Differs from a catch in telling the trap playerStuck instead of playerHit, standing a crawling
// player up, and starting the death clip at once. facing_ is not used here, since update does not
// start this sequence.
engine::Sequence playerCaught::fallingDead() {
  stopPlayer();
  if (auto* trap = componentOf<playerInBeartrap>(gameController)) trap->playerStuck();
  if (auto* crawl = componentOf<playerCrawl>(playerHukaKnapp)) crawl->standUp();
  hideControls(false);
  setPlayerTaken();
  if (auto* inventory = componentOf<InventoryController>(gameController)) inventory->CheckInventory();
  playDeathClip();
  EnemyAIBrekka* enemy = brain();
  auto* restart = componentOf<brekkaRestart>(gameController);
  // The fall is reported to brekkaRestart only when ragdollSpawn is set on the enemy at this
  // moment.
  if (enemy && enemy->ragdollSpawn && restart) restart->playerFallDead = true;
  if (Death) Death->setActive(true);
  co_await engine::waitSeconds(kFaceWait);
  brekkaTakePlayer = false;
  startEndDay();
}

// Null when brekka is unset or its object carries no EnemyAIBrekka, so callers test the result
// before use.
EnemyAIBrekka* playerCaught::brain() const {
  return brekka ? brekka->object().getComponent<EnemyAIBrekka>() : nullptr;
}

void playerCaught::clearHidingFlags(EnemyAIBrekka& enemy) const {
  enemy.playerHidingUnderBed = false;
  enemy.playerHidingInCoffin = false;
  enemy.playerHidingInCoffinBackyard = false;
  enemy.playerHidingInCar = false;
  enemy.hidingUnderBed1 = false;
  enemy.hidingUnderBed2 = false;
  enemy.hidingUnderBed3 = false;
  enemy.hidingInCoffin4 = false;
  enemy.hidingInCoffinBY = false;
  enemy.hidingInCar = false;
}

void playerCaught::turnStep() {
  if (!brekkaEye || !playerEye) return;
  glm::vec3 toEye = brekkaEye->position() - playerEye->position();
  // The step is scaled by frame time, so the turn rate does not depend on the frame rate: at speed
  // 2 and a 0.02 s frame it is at most 0.04 radians, about 2.3 degrees.
  glm::vec3 look = engine::rotateTowards(playerEye->forward(), toEye, speed * time().deltaTime(), 0.0f);
  playerEye->setRotation(engine::lookRotation(look));
}

// Narrows the view a little each frame while startFOV is set. On reaching kZoomedFov it clears
// startFOV and sets stopFOV, which holds back further steps until it is cleared.
void playerCaught::zoom() {
  if (!startFOV) return;
  if (fov() <= kZoomedFov) {
    stopFOV = true;
    startFOV = false;
  } else if (!stopFOV) {
    setFov(fov() - kZoomRate * time().deltaTime());
  }
}

void playerCaught::stopPlayer() {
  if (auto* steps = componentOf<Footsteps>(footstepScriptHolder)) steps->stopwalk();
  if (auto* controller = componentOf<FPSControllerNEW>(player)) controller->stopMoving();
}

void playerCaught::hideControls(bool coffinAndCar) {
  show(joystick, false);
  show(swipe, false);
  show(duckaKnapp, false);
  show(optionButton, false);
  if (playerStopscript) playerStopscript->setEnabled(false);
  show(trapButton, false);
  // This bar is emptied rather than hidden; trapBar is the one hidden.
  if (removeBar) removeBar->fillAmount = 0.0f;
  show(trapBar, false);
  show(bedButton1, false);
  show(bedButton2, false);
  show(bedButton3, false);
  // The fall death leaves the coffin and car buttons as they are.
  if (!coffinAndCar) return;
  show(CoffinButton1, false);
  show(CoffinButton2, false);
  show(CarButton, false);
}

void playerCaught::setPlayerTaken() {
  if (auto* doors = componentOf<openDoors>(dooropener)) doors->playerTaken = true;
  if (auto* items = componentOf<pickUp>(seeHolder)) items->playerTaken = true;
}

void playerCaught::playCaughtSound() {
  if (soundPlaying) return;
  // Set before the sound is looked up, so the attempt counts even when soundHolder has no
  // soundEffects. Later calls return while it stays set.
  soundPlaying = true;
  auto* sounds = componentOf<soundEffects>(soundHolder);
  if (!sounds) return;
  if (engine().preferences().getInt("NightMareOnOff", 0) == 1) {
    sounds->playerCaughtNightmare();
  } else {
    sounds->playerCaught();
  }
}

void playerCaught::playDeathClip() {
  // The clip plays on MainCam, while the field of view is changed on playerStop. Without a clip
  // player the death goes on with no animation.
  auto* clips = componentOf<engine::ClipPlayer>(MainCam);
  if (!clips) return;
  clips->setSpeed("PlayerDie", 1.0f);
  clips->crossFade("PlayerDie", kDeathCrossFade);
}

void playerCaught::setFov(float degrees) {
  if (auto* camera = componentOf<engine::Camera>(playerStop)) camera->fieldOfView = degrees;
}

float playerCaught::fov() const {
  auto* camera = componentOf<engine::Camera>(playerStop);
  // Without a camera the result is 0, the same as a fully narrowed view, so callers cannot tell
  // the two apart.
  return camera ? camera->fieldOfView : 0.0f;
}

void playerCaught::startEndDay() {
  // The sequence runs on this component, not on endDay. endDay's own flag turns away a second
  // start, for example when a fall follows a catch.
  if (auto* end = componentOf<endDay>(gameController)) startSequence(end->EndDay());
}

}  // namespace brekka
