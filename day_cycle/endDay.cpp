/*
 * Ends the day as one timed sequence: fade the ambience, wait, settle camera, music and traps,
 * then journal the day and reload the scene. The flag enDayStart is shared by all callers and
 * admits one run. Missing optional pieces are skipped or logged, so the reload is still reached.
 */
#include "day_cycle/endDay.h"

#include "audio/ChaseMusicFaders.h"
#include "audio/backgroundSound.h"
#include "day_cycle/BearTrapSweep.h"
#include "day_cycle/MainCameraLook.h"
#include "day_cycle/startNewDay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "front_end/Ads.h"
#include "game/LoadScene.h"
#include "player/CameraFollowExample.h"

namespace brekka {

using engine::componentOf;

void endDay::registerType(engine::ComponentRegistry& registry) {
  registry.add<endDay>()
      .field("enDayStart", &endDay::enDayStart)
      .field("soundHolder2", &endDay::soundHolder2)
      .field("playerStop", &endDay::playerStop).optional()
      .field("playerStopscript", &endDay::playerStopscript).optional()
      .field("teddyMusicHolder", &endDay::teddyMusicHolder)
      .field("beartraps", &endDay::beartraps).optional()
      .looksUpObject("Main Camera");
}

engine::Sequence endDay::EndDay() {
  // Tested and set before the first wait, so a second sequence started during the fade finds it
  // true and leaves.
  if (enDayStart) co_return;
  if (auto* ambience = componentOf<backgroundSound>(soundHolder2)) ambience->fadeDown = true;
  enDayStart = true;
  co_await engine::waitSeconds(kFadeOutSeconds);

  // Looked up after the wait, so the pitch is reset on the camera active now.
  findLook();
  if (auto* music = componentOf<fadeUpDownTeddyMusic>(teddyMusicHolder)) music->playerCaught = true;
  if (playerStopscript) playerStopscript->rotationx = 0.0f;
  // The reload clears the traps too; sweeping here keeps both end-of-day paths alike.
  beartrapDestroy();
  // Journaled ahead of the reload, while this scene's startNewDay can still be found.
  engine().journal().post(dayEnds(scene().findObjectOfType<startNewDay>()));
  reloadGame();
  // Still runs in the old scene, since the load waits for the end of the frame.
  requestInterstitial();
}

void endDay::beartrapDestroy() { sweepBearTraps(scene(), beartraps); }

void endDay::findLook() {
  MainCameraLook found = findMainCameraLook(scene());
  playerStop = found.camera;
  playerStopscript = found.look;
  // Only logged: EndDay tests the pointer again before it resets the pitch.
  if (!playerStopscript) {
    engine::logLine("day", "endDay: no active \"Main Camera\" with a CameraFollowExample; its pitch is not reset");
  }
}

void endDay::reloadGame() {
  // The load happens at the end of this frame and ends this sequence with the old scene.
  loadSceneOrLog(*this, "day", kGameScene);
}

void endDay::requestInterstitial() {
  if (Ads* ads = scene().findObjectOfType<Ads>()) ads->ShowInterstitial();
  else engine::logLine("day", "endDay: no Ads component in the scene for the interstitial");
}

}  // namespace brekka
