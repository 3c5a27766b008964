#pragma once
// The exit door's locks and the escape through it.
//
// One flag per lock, set by the tools used on the locks and never cleared while the game scene
// lives (a new day keeps what was removed). The first frames of the scene put up the extra locks
// that the difficulty and the extra-locks option ask for, once per difficulty; the code note and
// the battery show at one of their five places, drawn once per game from the game's random source.
// The exit key asks openExitdoor whether every lock is gone: if so the player is frozen, the
// screen goes black and the ending scene loads 5 s later.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
class UiImage;
}  // namespace engine

namespace brekka {

class CameraFollowExample;

/// On the game controller: the exit door's extra locks, its lock flags and the escape.
class CheckExitDoor : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "CheckExitDoor";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The three locks the set-up can put on the door.
  enum class ExtraLock { Padlock, Battery, Extreme };
  /// Seconds of the black fade as the door opens.
  static constexpr float kBlackFadeSeconds = 0.1f;
  /// Seconds between the door opening and the load of the ending scene.
  static constexpr float kEscapeSeconds = 5.0f;
  /// The scene the escape loads.
  static constexpr std::string_view kEndScene = "EndScene";

  engine::Ref<engine::UiImage> blackScreenTexture;  ///< full-screen black image, faded in at the escape
  engine::Ref<engine::SceneObject> Brekka;          ///< carries EnemyAIBrekka, switched off at the escape
  engine::Ref<engine::SceneObject> player;          ///< carries FPSControllerNEW
  engine::Ref<engine::SceneObject> playerStop;      ///< "Main Camera", found at the escape
  engine::Ref<CameraFollowExample> playerStopscript;  ///< its touch look, switched off at the escape
  engine::Ref<engine::SceneObject> swipe;           ///< look pad, hidden at the escape
  engine::Ref<engine::SceneObject> joystick;        ///< movement stick, hidden at the escape
  engine::Ref<engine::SceneObject> crouchButton;    ///< crouch button, hidden at the escape
  engine::Ref<engine::SceneObject> trapButton;      ///< bear-trap button, hidden at the escape
  engine::Ref<engine::SceneObject> trapBar;         ///< bear-trap bar, hidden at the escape
  engine::Ref<engine::SceneObject> footstepScriptHolder;  ///< carries Footsteps
  engine::Ref<engine::UiImage> removeBar;           ///< bear-trap removal bar, emptied at the escape
  engine::Ref<engine::SceneObject> dooropener;      ///< carries openDoors
  engine::Ref<engine::SceneObject> seeHolder;       ///< carries pickUp, whose hint rule shows the message
  engine::Ref<engine::SceneObject> soundHolder;     ///< carries soundEffects (the door's sound)
  bool lampa1ok = false;        ///< lamp 1 is off: the house cable was cut
  bool lampa2ok = false;        ///< lamp 2 is off: the cellar cable was cut
  bool planka1Bort = false;     ///< the first plank is off the door
  bool planka2Bort = false;     ///< the second plank is off the door
  bool hangLockBort = false;    ///< the hanging lock was opened with its key
  bool DpadlockBort = false;    ///< the code padlock was opened with its code
  bool batteryLockOk = false;   ///< the battery lock was powered
  bool extremeLockOk = false;   ///< the extreme lock's lever was pulled
  engine::Ref<engine::SceneObject> CantopenDoorYetText;  ///< shown when the exit key is used too early
  engine::Ref<engine::SceneObject> extraLock;         ///< the code padlock on the door, hidden until set up
  engine::Ref<engine::SceneObject> extraLockHard;     ///< the battery lock on the door, hidden until set up
  engine::Ref<engine::SceneObject> extraLockExtreme;  ///< the extreme lock by the door, hidden until set up
  bool extraLockPlaced = false;  ///< the code padlock hangs on the door
  engine::Ref<engine::SceneObject> padlockCodePL1;  ///< a place of the code note (dining table)
  engine::Ref<engine::SceneObject> padlockCodePL2;  ///< a place of the code note (Brekka's desk)
  engine::Ref<engine::SceneObject> padlockCodePL3;  ///< a place of the code note (outhouse)
  engine::Ref<engine::SceneObject> padlockCodePL4;  ///< a place of the code note (old cottage)
  engine::Ref<engine::SceneObject> padlockCodePL5;  ///< a place of the code note (workshop)
  engine::Ref<engine::SceneObject> battery1;        ///< a place of the battery (garage)
  engine::Ref<engine::SceneObject> battery2;        ///< a place of the battery (crypt)
  engine::Ref<engine::SceneObject> battery3;        ///< a place of the battery (study)
  engine::Ref<engine::SceneObject> battery4;        ///< a place of the battery (back room)
  engine::Ref<engine::SceneObject> battery5;        ///< a place of the battery (playhouse)
  bool easyDiff = false;     ///< the easy set-up has run
  bool normalDiff = false;   ///< the normal set-up has run
  bool hardDiff = false;     ///< the hard set-up has run
  bool extremeDiff = false;  ///< the extreme set-up has run
  /// Which of the five places holds the note and the battery, 1..5 (1 the second place, 5 the
  /// first); drawn at start from the game's random source unless already set.
  int randomNR = 0;

  /// The extra locks the set-up puts up for a difficulty and the "twoLocksOnOff" value, in order.
  static std::vector<ExtraLock> locksToSetUp(int difficulty, int twoLocksOnOff);

  /// Engine call, once: draws the place of the note and the battery.
  void start() override;
  /// Engine call, every frame: the set-up for the current difficulty, once.
  void update() override;

  /// Sets up the code padlock: hangs it on the door and shows the code note at its place.
  void ExtralockTimer();
  /// Sets up the battery lock: shows it by the door and the battery at its place.
  void ExtralockTimerHard();
  /// Sets up the extreme lock: shows it by the door.
  void ExtralockTimerExtreme();

  /// True when every lock the difficulty ("DiffData") and the extra-locks option
  /// ("twoLocksOnOff") put on the door is gone.
  bool allLocksOpen() const;
  /// The exit key used on the door: with a lock left, the message for 3 s; with none, the
  /// escape (journal "exit door opens", then "escaped through the exit door" as the ending loads).
  engine::Sequence openExitdoor();
  /// An escape has begun; later uses of the key do nothing.
  bool escaping() const { return escaping_; }

 private:
  bool* setUpFlag(int difficulty);
  void setUp(ExtraLock lock);
  engine::SceneObject* placeOf(engine::SceneObject* first, engine::SceneObject* second, engine::SceneObject* third,
                               engine::SceneObject* fourth, engine::SceneObject* fifth) const;
  void showNotYet();
  void freezePlayer();
  void stopBrekka();
  void hideControls();
  void setPlayerTaken();
  void loadEndScene();

  bool escaping_ = false;
};

}  // namespace brekka
