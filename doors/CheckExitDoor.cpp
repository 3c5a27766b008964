#include "doors/CheckExitDoor.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/prefs/Preferences.h"
#include "game/PreferenceKeys.h"
#include "items/pickUp.h"

namespace brekka {
namespace {

using C = CheckExitDoor;

constexpr int kHard = 2;
constexpr int kExtreme = 3;

}  // namespace

void CheckExitDoor::registerType(engine::ComponentRegistry& registry) {
  registry.add<CheckExitDoor>()
      .field("seeHolder", &C::seeHolder)
      .field("lampa1ok", &C::lampa1ok)
      .field("lampa2ok", &C::lampa2ok)
      .field("planka1Bort", &C::planka1Bort)
      .field("planka2Bort", &C::planka2Bort)
      .field("hangLockBort", &C::hangLockBort)
      .field("DpadlockBort", &C::DpadlockBort)
      .field("batteryLockOk", &C::batteryLockOk)
      .field("extremeLockOk", &C::extremeLockOk)
      .field("CantopenDoorYetText", &C::CantopenDoorYetText)
      .field("extraLockPlaced", &C::extraLockPlaced);
}

// The lamps, planks and hanging lock always; the code padlock once it hangs there (always on
// hard and beyond); the battery and extreme locks with the extra locks, the battery lock from
// hard on, everything on extreme.
bool CheckExitDoor::allLocksOpen() const {
  const int difficulty = engine().preferences().getInt(kDifficultyKey, 0);
  const bool extraLocks = difficulty == kExtreme || engine().preferences().getInt(kLocksKey, 0) == 1;
  const bool always = lampa1ok && lampa2ok && planka1Bort && planka2Bort && hangLockBort;
  if (!always) return false;
  if (extraLocks) return extraLockPlaced && DpadlockBort && batteryLockOk && extremeLockOk;
  if (difficulty == kHard) return extraLockPlaced && DpadlockBort && batteryLockOk;
  return !extraLockPlaced || DpadlockBort;
}

void CheckExitDoor::openExitdoor() {
  if (allLocksOpen()) {
    engine().journal().post("exit door opens");
    return;
  }
  if (auto* dispatcher = engine::componentOf<pickUp>(seeHolder)) dispatcher->showHint(CantopenDoorYetText);
  else engine::show(CantopenDoorYetText, true);
}

}  // namespace brekka
