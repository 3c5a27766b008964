/*
 * Decides which extra locks hang on the exit door, checks whether every required lock is open, and
 * stages the escape. start draws one place number, and the first update at a known difficulty sets
 * up that level's locks from it. Other code reports progress through the public flags, which
 * allLocksOpen reads when openExitdoor runs. A refused attempt shows a hint; an accepted one
 * freezes the player and Brekka, fades to black and loads the end scene.
 */
#include "doors/CheckExitDoor.h"

#include "audio/soundEffects.h"
#include "doors/openDoors.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiImage.h"
#include "game/LoadScene.h"
#include "game/PreferenceKeys.h"
#include "items/pickUp.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"

namespace brekka {
namespace {

using C = CheckExitDoor;
using engine::componentOf;
using engine::show;

constexpr int kNormal = 0;
constexpr int kEasy = 1;
constexpr int kHard = 2;
constexpr int kExtreme = 3;
// Length of the place array and top of randomNR's range, so it must match the five code and five
// battery fields.
constexpr int kPlaces = 5;

}  // namespace

void CheckExitDoor::registerType(engine::ComponentRegistry& registry) {
  registry.add<CheckExitDoor>()
      .field("blackScreenTexture", &C::blackScreenTexture)
      .field("Brekka", &C::Brekka)
      .field("player", &C::player)
      .field("playerStop", &C::playerStop).optional()
      .field("playerStopscript", &C::playerStopscript).optional()
      .field("swipe", &C::swipe)
      .field("joystick", &C::joystick)
      .field("crouchButton", &C::crouchButton)
      .field("trapButton", &C::trapButton)
      .field("trapBar", &C::trapBar)
      .field("footstepScriptHolder", &C::footstepScriptHolder)
      .field("removeBar", &C::removeBar)
      .field("dooropener", &C::dooropener)
      .field("seeHolder", &C::seeHolder)
      .field("soundHolder", &C::soundHolder)
      .field("lampa1ok", &C::lampa1ok)
      .field("lampa2ok", &C::lampa2ok)
      .field("planka1Bort", &C::planka1Bort)
      .field("planka2Bort", &C::planka2Bort)
      .field("hangLockBort", &C::hangLockBort)
      .field("DpadlockBort", &C::DpadlockBort)
      .field("batteryLockOk", &C::batteryLockOk)
      .field("extremeLockOk", &C::extremeLockOk)
      .field("CantopenDoorYetText", &C::CantopenDoorYetText)
      .field("extraLock", &C::extraLock)
      .field("extraLockHard", &C::extraLockHard)
      .field("extraLockExtreme", &C::extraLockExtreme)
      .field("extraLockPlaced", &C::extraLockPlaced)
      .field("padlockCodePL1", &C::padlockCodePL1)
      .field("padlockCodePL2", &C::padlockCodePL2)
      .field("padlockCodePL3", &C::padlockCodePL3)
      .field("padlockCodePL4", &C::padlockCodePL4)
      .field("padlockCodePL5", &C::padlockCodePL5)
      .field("battery1", &C::battery1)
      .field("battery2", &C::battery2)
      .field("battery3", &C::battery3)
      .field("battery4", &C::battery4)
      .field("battery5", &C::battery5)
      .field("easyDiff", &C::easyDiff)
      .field("normalDiff", &C::normalDiff)
      .field("hardDiff", &C::hardDiff)
      .field("extremeDiff", &C::extremeDiff)
      .looksUpObject("Main Camera");
}

// Two settings decide: the difficulty and the extra-locks option, where 1 is on. Normal goes from
// the padlock alone to all three, easy from none to all three, and hard from padlock and battery
// to all three. Extreme has all three either way. allLocksOpen has to agree with this table, or
// the door would ask for a lock that was never hung.
std::vector<CheckExitDoor::ExtraLock> CheckExitDoor::locksToSetUp(int difficulty, int twoLocksOnOff) {
  using enum ExtraLock;
  const bool twoLocks = twoLocksOnOff == 1;
  switch (difficulty) {
    case kNormal: return twoLocks ? std::vector{Battery, Extreme, Padlock} : std::vector{Padlock};
    case kEasy: return twoLocks ? std::vector{Battery, Extreme, Padlock} : std::vector<ExtraLock>{};
    case kHard: return twoLocks ? std::vector{Extreme, Padlock, Battery} : std::vector{Padlock, Battery};
    case kExtreme: return {Padlock, Battery, Extreme};
    default: return {};
  }
}

// The place is drawn from the game's random source, so a seed gives the same house again; a
// value set beforehand (a test) stands.
void CheckExitDoor::start() {
  // The upper bound is exclusive, hence the plus one: the draw is 1 to 5.
  if (randomNR < 1 || randomNR > kPlaces) randomNR = random().range(1, kPlaces + 1);
}

// Each difficulty has its own done flag, so the locks are set up once per level and later frames
// stop at the check.
void CheckExitDoor::update() {
  const int difficulty = engine().preferences().getInt(kDifficultyKey, 0);
  bool* done = setUpFlag(difficulty);
  if (!done || *done) return;
  *done = true;
  for (ExtraLock lock : locksToSetUp(difficulty, engine().preferences().getInt(kLocksKey, 0))) setUp(lock);
}

// Returns a pointer so that update can both test and set the flag. A level outside 0 to 3 has
// none, and update then sets up nothing.
bool* CheckExitDoor::setUpFlag(int difficulty) {
  switch (difficulty) {
    case kNormal: return &normalDiff;
    case kEasy: return &easyDiff;
    case kHard: return &hardDiff;
    case kExtreme: return &extremeDiff;
    default: return nullptr;
  }
}

void CheckExitDoor::setUp(ExtraLock lock) {
  switch (lock) {
    case ExtraLock::Padlock: ExtralockTimer(); break;
    case ExtraLock::Battery: ExtralockTimerHard(); break;
    case ExtraLock::Extreme: ExtralockTimerExtreme(); break;
  }
}

void CheckExitDoor::ExtralockTimer() {
  // allLocksOpen demands the code padlock on normal only because of this flag.
  extraLockPlaced = true;
  show(extraLock, true);
  show(placeOf(padlockCodePL1, padlockCodePL2, padlockCodePL3, padlockCodePL4, padlockCodePL5), true);
}

void CheckExitDoor::ExtralockTimerHard() {
  show(extraLockHard, true);
  // Uses the same randomNR as the padlock code, so the two places always share a number: with 2
  // drawn, padlockCodePL3 and battery3 are shown.
  show(placeOf(battery1, battery2, battery3, battery4, battery5), true);
}

void CheckExitDoor::ExtralockTimerExtreme() { show(extraLockExtreme, true); }

// randomNR 1 to 4 pick the second to fifth place, 5 the first.
engine::SceneObject* CheckExitDoor::placeOf(engine::SceneObject* first, engine::SceneObject* second,
                                            engine::SceneObject* third, engine::SceneObject* fourth,
                                            engine::SceneObject* fifth) const {
  engine::SceneObject* places[kPlaces] = {first, second, third, fourth, fifth};
  if (randomNR < 1 || randomNR > kPlaces) return nullptr;
  // The remainder turns 1 to 5 into a valid index: 2 gives index 2, the third place, and 5 gives
  // 0, the first.
  return places[randomNR % kPlaces];
}

// The lamps, planks and hanging lock always; the code padlock once it hangs there (always on
// hard and beyond); the battery and extreme locks with the extra locks, the battery lock from
// hard on, everything on extreme. A level the options never write (practice) sets up no extra
// lock, so it asks for none: a door that could never open would be a dead end.
bool CheckExitDoor::allLocksOpen() const {
  const int difficulty = engine().preferences().getInt(kDifficultyKey, 0);
  const bool chosenLevel = difficulty >= kNormal && difficulty <= kExtreme;
  // The option counts only on a chosen level. At difficulty 4 with the option on this stays false,
  // matching locksToSetUp, which returns nothing there.
  const bool extraLocks =
      difficulty == kExtreme || (chosenLevel && engine().preferences().getInt(kLocksKey, 0) == 1);
  const bool always = lampa1ok && lampa2ok && planka1Bort && planka2Bort && hangLockBort;
  if (!always) return false;
  if (extraLocks) return extraLockPlaced && DpadlockBort && batteryLockOk && extremeLockOk;
  if (difficulty == kHard) return extraLockPlaced && DpadlockBort && batteryLockOk;
  // Reached on normal and easy without extra locks, and on levels outside the range. With no
  // padlock hung the door opens; with one, DpadlockBort must be set.
  return !extraLockPlaced || DpadlockBort;
}

engine::Sequence CheckExitDoor::openExitdoor() {
  if (escaping_) co_return;
  if (!allLocksOpen()) {
    showNotYet();
    co_return;
  }
  // Set before the first wait, so a second attempt during the fade ends at the top and cannot load
  // the end scene twice.
  escaping_ = true;
  engine().journal().post("exit door opens");
  freezePlayer();
  if (auto* sounds = componentOf<soundEffects>(soundHolder)) sounds->openExitDoor();
  // The fade is not awaited; it runs during the kEscapeSeconds wait that follows.
  if (blackScreenTexture) blackScreenTexture->crossFadeAlpha(1.0f, kBlackFadeSeconds, false);
  co_await engine::waitSeconds(kEscapeSeconds);
  engine().journal().post("escaped through the exit door");
  loadEndScene();
}

void CheckExitDoor::showNotYet() {
  // The hint goes through pickUp when there is one. Otherwise the text is just switched on, and
  // nothing in this class hides it again.
  if (auto* dispatcher = componentOf<pickUp>(seeHolder)) dispatcher->showHint(CantopenDoorYetText);
  else show(CantopenDoorYetText, true);
}

// Steps 1 to 7 of the escape: nobody moves, turns or acts any more.
void CheckExitDoor::freezePlayer() {
  // Looked up at the moment of escape, replacing whatever the scene put in these two optional
  // fields. Without a camera or its follow script, that step is skipped and the rest of the freeze
  // goes on.
  playerStop = scene().find("Main Camera");
  playerStopscript = playerStop ? dynamic_cast<CameraFollowExample*>(playerStop->getComponent("CameraFollowExample"))
                                : nullptr;
  stopBrekka();
  if (auto* steps = componentOf<Footsteps>(footstepScriptHolder)) steps->stopwalk();
  if (auto* controller = componentOf<FPSControllerNEW>(player)) controller->stopMoving();
  if (playerStopscript) playerStopscript->setEnabled(false);
  hideControls();
  setPlayerTaken();
}

// Her agent stops with her brain: it would otherwise walk her on to the brain's last target.
void CheckExitDoor::stopBrekka() {
  if (auto* brain = componentOf<EnemyAIBrekka>(Brekka)) brain->setEnabled(false);
  if (auto* agent = componentOf<engine::NavAgent>(Brekka)) agent->stop();
}

void CheckExitDoor::hideControls() {
  show(swipe, false);
  show(joystick, false);
  show(crouchButton, false);
  show(trapButton, false);
  // The bar's fill is emptied through its image, while the other controls are hidden as whole
  // objects.
  if (removeBar) removeBar->fillAmount = 0.0f;
  show(trapBar, false);
}

// Both the door handler and the item handler carry their own playerTaken flag, so both have to be
// told.
void CheckExitDoor::setPlayerTaken() {
  if (auto* doors = componentOf<openDoors>(dooropener)) doors->playerTaken = true;
  if (auto* items = componentOf<pickUp>(seeHolder)) items->playerTaken = true;
}

void CheckExitDoor::loadEndScene() { loadSceneOrLog(*this, "doors", kEndScene); }

}  // namespace brekka
