/*
 * Runs the closing scene as a timed sequence beside a per-frame update. start() picks one of two
 * endings from a stored preference; the chosen sequence arranges the set, lifts the black, and
 * after its waits darkens the screen and calls finish(). The sequences only raise the fog and
 * nivellaFade flags, and update() does the gradual work while they are set. The practice level
 * swaps parts of the set, skips the fog and waits longer.
 */
#include "day_cycle/startEndScene.h"

#include <algorithm>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiImage.h"
#include "game/LoadScene.h"
#include "game/PreferenceKeys.h"

namespace brekka {

using engine::componentOf;
using engine::show;

namespace {

using S = startEndScene;

constexpr int kPractice = 4;
constexpr float kFadeSeconds = 3.0f;      // each fade from and to black
// Must stay longer than the fade: of these 7 s the fade takes 3, leaving 4 on the clear set or on
// full black.
constexpr float kSetWait = 7.0f;          // the set seen before the fog comes, and the black after
constexpr float kPracticeWait = 6.0f;     // the practice level's longer look before the last fade
constexpr float kFadeBlackSpeed = 0.6f;

}  // namespace

void startEndScene::registerType(engine::ComponentRegistry& registry) {
  registry.add<startEndScene>()
      .field("fadeBlackSpeed", &S::fadeBlackSpeed)
      .field("blackScreen", &S::blackScreen)
      .field("fogEndDistance", &S::fogEndDistance)
      .field("fog", &S::fog)
      .field("brekka1", &S::brekka1)
      .field("brekka1Anim", &S::brekka1Anim)
      .field("brekka2", &S::brekka2)
      .field("brekka2Gone", &S::brekka2Gone)
      .field("brekka3Home", &S::brekka3Home)
      .field("BrekkaGoneTeddy", &S::BrekkaGoneTeddy)
      .field("teddy", &S::teddy)
      .field("cam1", &S::cam1)
      .field("cam2", &S::cam2)
      .field("brekkaAnim", &S::brekkaAnim)
      .field("soundEffects", &S::soundEffects)
      .field("nivellaTexture", &S::nivellaTexture)
      .field("fadeSpeed", &S::fadeSpeed)
      .field("nivellaFade", &S::nivellaFade)
      .field("theEndText1", &S::theEndText1)
      .field("theEndText2", &S::theEndText2)
      .field("menuButton", &S::menuButton)
      .playsClip("BrekkaMoveCamera")
      .playsClip("idle");
}

void startEndScene::start() {
  if (engine().preferences().getInt(kTeddyKey, 0) == 1) startSequence(startTheEnd2());
  else startSequence(startTheEnd1());
}

void startEndScene::update() {
  if (fog) closeFog();
  if (nivellaFade) fadeNivella();
}

// The last fade starts at 7 + 2 + 1 = 10 s, or at 16 s on the practice level, which gets no fog,
// clips or sound; finish() runs 7 s later.
engine::Sequence startEndScene::startTheEnd1() {
  engine().journal().post("ending plain");
  if (practice()) {
    show(brekka1, false);
    show(brekka3Home, true);
    show(theEndText2, true);
  } else {
    show(brekka1, true);
    show(theEndText1, true);
  }
  show(cam1, true);
  // The other ending's objects are hidden explicitly, so the picture does not depend on what the
  // scene left active.
  show(brekka2, false);
  show(cam2, false);
  fadeBlack(0.0f);
  co_await engine::waitSeconds(kSetWait);
  if (!practice()) fog = true;
  co_await engine::waitSeconds(2.0f);
  if (!practice()) {
    playOn(brekka1Anim, "BrekkaMoveCamera");
    playOn(brekkaAnim, "idle");
  }
  co_await engine::waitSeconds(1.0f);
  if (!practice()) show(soundEffects, true);
  else co_await engine::waitSeconds(kPracticeWait);
  fadeBlackSpeed = kFadeBlackSpeed;
  fadeBlack(1.0f);
  co_await engine::waitSeconds(kSetWait);
  finish();
}

// Keeps the plain ending's timing: last fade at 10 s or 16 s, finish() at 17 s or 23 s.
engine::Sequence startEndScene::startTheEnd2() {
  engine().journal().post("ending teddy");
  show(brekka2, true);
  show(BrekkaGoneTeddy, practice());
  if (practice()) {
    show(brekka2Gone, false);
    show(teddy, false);
    show(brekka3Home, true);
    show(theEndText2, true);
  } else {
    show(theEndText1, true);
    show(teddy, true);
  }
  show(cam2, true);
  show(brekka1, false);
  show(cam1, false);
  fadeBlack(0.0f);
  co_await engine::waitSeconds(kSetWait);
  nivellaFade = true;
  if (!practice()) fog = true;
  co_await engine::waitSeconds(3.0f);
  // start() has already made its choice, so clearing the key affects only later visits, which play
  // the plain ending unless it is set again.
  engine().preferences().setInt(kTeddyKey, 0);
  fadeBlackSpeed = kFadeBlackSpeed;
  if (practice()) co_await engine::waitSeconds(kPracticeWait);
  fadeBlack(1.0f);
  co_await engine::waitSeconds(kSetWait);
  finish();
}

// With the advertising removed the menu follows; otherwise the ending would stop on a black
// screen with no way on, so the menu button shows and a tap, key or pad button goes on.
void startEndScene::finish() {
  if (engine().preferences().getInt(kAdsRemovedKey, 0) == 1) readyToMainMenu();
  else show(menuButton, true);
}

void startEndScene::readyToMainMenu() {
  // The scale belongs to the engine, not the scene, so it is restored before the menu loads.
  engine().setTimeScale(1.0f);
  loadSceneOrLog(*this, "day", kMenuScene);
}

bool startEndScene::practice() const { return engine().preferences().getInt(kDifficultyKey, 0) == kPractice; }

void startEndScene::fadeBlack(float alpha) {
  if (blackScreen) blackScreen->crossFadeAlpha(alpha, kFadeSeconds, false);
}

// The fog comes on as it starts closing in (the end scene opens clear of it), and its start
// never lies beyond its end.
void startEndScene::closeFog() {
  auto* world = engine().system<engine::RenderWorld>();
  if (!world) {
    // Dropping the flag stops update() from asking again every frame.
    fog = false;
    return;
  }
  engine::FogSettings& settings = world->fog;
  settings.enabled = true;
  // At 9 units per second an end distance of 90 reaches 0 after 10 s; there it is clamped and the
  // flag cleared, which ends the per-frame work.
  settings.endDistance -= kFogClosing * time().deltaTime();
  if (settings.endDistance <= 0.0f) {
    settings.endDistance = 0.0f;
    fog = false;
  }
  settings.startDistance = std::min(settings.startDistance, settings.endDistance);
}

// With fadeSpeed 1 a full alpha is gone in about 3.3 s. The flag is not cleared here, so the clamp
// holds alpha at 0 on later frames.
void startEndScene::fadeNivella() {
  auto* renderer = componentOf<engine::Renderer>(nivellaTexture);
  if (!renderer) return;
  float& alpha = renderer->material().color.w;
  alpha = std::max(0.0f, alpha - kNivellaFadeRate * fadeSpeed * time().deltaTime());
}

// A clip that cannot play is logged, and the ending goes on with its timing unchanged.
void startEndScene::playOn(engine::SceneObject* holder, std::string_view clip) {
  auto* clips = componentOf<engine::ClipPlayer>(holder);
  if (!clips || !clips->play(clip)) {
    engine::logLine("day", "startEndScene: " + (holder ? holder->name() : std::string("a missing holder")) +
                               " cannot play \"" + std::string(clip) + "\"");
  }
}

}  // namespace brekka
