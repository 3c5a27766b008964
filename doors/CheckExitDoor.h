#pragma once
// The exit door's locks. One flag per lock, set by the tools used on the locks and never cleared
// while the game scene lives (a new day keeps what was removed); the exit key asks openExitdoor
// whether every lock the difficulty sets up is gone. The set-up of the extra locks and the
// escape itself come with the endings.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the game controller: the exit door's lock flags and the check the exit key runs.
class CheckExitDoor : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "CheckExitDoor";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> seeHolder;  ///< carries pickUp, whose hint rule shows the message
  bool lampa1ok = false;        ///< lamp 1 is off: the house cable was cut
  bool lampa2ok = false;        ///< lamp 2 is off: the cellar cable was cut
  bool planka1Bort = false;     ///< the first plank is off the door
  bool planka2Bort = false;     ///< the second plank is off the door
  bool hangLockBort = false;    ///< the hanging lock was opened with its key
  bool DpadlockBort = false;    ///< the code padlock was opened with its code
  bool batteryLockOk = false;   ///< the battery lock was powered
  bool extremeLockOk = false;   ///< the extreme lock's lever was pulled
  bool extraLockPlaced = false;  ///< the code padlock hangs on the door
  engine::Ref<engine::SceneObject> CantopenDoorYetText;  ///< shown when the exit key is used too early

  /// True when every lock the difficulty ("DiffData") and the extra-locks option
  /// ("twoLocksOnOff") put on the door is gone.
  bool allLocksOpen() const;
  /// The exit key used on the door: with a lock left, the message for 3 s; with none, the door
  /// opens (journal "exit door opens").
  void openExitdoor();
};

}  // namespace brekka
