#pragma once
// The pick-up dispatcher. Every frame an aim ray from the camera (SeeRay) finds what the player
// looks at; the tag of what it hits picks a row: an item of the item table (pick it up, swapping
// out what is held), a fixed target (use the held tool on it, or see what it needs), an
// accessory ("arrow" loads the held crossbow, "ammo" the held shotgun), a floor or untagged
// thing (hides the aim marks), or anything else (a door: left as it is). Then a
// press of the drop button puts the held item down as a template copy at the drop point, a press
// of the place button lays the held plank over the highlighted hole, and the hint timer hides a
// hint 3 s after it was shown. The player holds one item at a time: a held flag and a hand model.

#include <array>
#include <span>
#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace brekka {

class CheckExitDoor;

/// Picks up, swaps, drops and places the items the player aims at; on the hand holder under the camera.
class pickUp : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "pickUp";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Length of the aim ray, metres.
  static constexpr float kRayLength = 5.0f;

  using ObjectRef = engine::Ref<engine::SceneObject>;
  using TemplateRef = const engine::Template*;
  using Clip = const engine::SoundClip*;

  /// One field as scene files name it, with its member.
  template <typename V>
  struct Field {
    std::string_view name;
    V pickUp::*member;
  };
  /// One pickable item: the tag of its world object, its hand model, held flag and template,
  /// the name text shown while aiming at it (nullptr: none) and its pick-up sound; extras run
  /// after taking and after putting it down, and the drop button puts it down at `dropAt`.
  struct ItemRow {
    std::string_view tag;
    Field<ObjectRef> hand;
    Field<bool> held;
    Field<TemplateRef> copy;
    ObjectRef pickUp::*nameText;
    Clip pickUp::*sound;
    void (pickUp::*onTake)() = nullptr;
    void (pickUp::*onPutDown)() = nullptr;
    ObjectRef pickUp::*dropAt = &pickUp::dropPoint;
  };
  /// The item table, in the order held flags are tested.
  static std::span<const ItemRow> itemRows();
  /// Every name text, the accessories' included.
  static std::span<const Field<ObjectRef>> nameTexts();
  /// Every hint text.
  static std::span<const Field<ObjectRef>> hintTexts();

  ObjectRef Brekka;  ///< carries EnemyAIBrekka, told whether the teddy is held
  ObjectRef SeeRay;  ///< the camera: the aim ray starts at it and runs along its forward axis
  /// Layers the aim ray ignores (bit n: layer n); inverted at start, so with 256 every layer but
  /// 8 (the player's capsule and hands) stops it. Trigger volumes never stop it.
  int layerMask = 256;
  bool playerTaken = false;  ///< the player is caught or leaving: no aiming; set by the caught sequences
  bool PickUp = false;       ///< a press of the pick-up button waits; set by SeeObjects
  bool dropObject = false;   ///< put the held item down; set by dropObjects and the under-bed end of day
  bool placeObject = false;  ///< a press of the place button waits; set by placePlankaHole
  ObjectRef pickUpButton;       ///< the pick-up (use) button, shown while aiming at something usable
  ObjectRef dropObjectButton;   ///< the drop button, shown while an item is held
  ObjectRef placeObjectButton;  ///< the place button; the plank-hole volume shows it
  ObjectRef dropPoint;          ///< where a put-down item's copy is made (position and rotation)
  ObjectRef dropPointPlanka;    ///< where the drop button puts the plank down
  ObjectRef soundHolder;        ///< carries the sound bank soundEffects
  ObjectRef mittenRing;         ///< the aim ring at the screen's centre
  ObjectRef gameController;     ///< carries CheckExitDoor, startNewDay and checkTheCar (its key flag)
  bool plankaHighlighted = false;  ///< a plank-hole highlight shows: placing is allowed; set by its volume
  ObjectRef highlightedPlanka;         ///< the plank-hole highlight
  ObjectRef highlightedPlankaTrigger;  ///< the plank hole's volume
  ObjectRef plankaHole;                ///< the plank lying over the hole, shown once placed
  bool haveArrow = false;          ///< an arrow is loaded in the held crossbow
  bool armborstArrowOK = false;    ///< the same, read by the crossbow's fire
  bool oldShotgunLoaded = false;   ///< the shotgun is loaded; kept while it lies on the floor
  bool haveSeenMelonText = false;  ///< the melon's hint has shown once this game
  bool textTimerOnOff = false;     ///< the hint timer runs
  float textTimer = 0.0f;          ///< seconds the shown hint has been up
  bool playerInPrison = false;     ///< the player is shut in the prison cell; set by the prison camera

  Clip plockaUppObject = nullptr;    ///< most items are picked up
  Clip plockaUppNyckel = nullptr;    ///< a key is picked up
  Clip plockaUppCrossbow = nullptr;  ///< the crossbow is picked up
  Clip pickUpTeddy = nullptr;        ///< the teddy is picked up

  ObjectRef avbitare;             ///< hand model: the wire cutter
  bool haveAvbitare = false;      ///< the wire cutter is held
  TemplateRef newAvbitare = nullptr;  ///< the wire cutter put down
  ObjectRef hammare;              ///< hand model: the hammer
  bool haveHammare = false;       ///< the hammer is held
  TemplateRef newHammare = nullptr;   ///< the hammer put down
  ObjectRef vas;                  ///< hand model: the vase
  bool havevas = false;           ///< the vase is held
  TemplateRef newvas = nullptr;       ///< the vase put down
  ObjectRef vas2;                 ///< hand model: the second vase
  bool havevas2 = false;          ///< the second vase is held
  TemplateRef newvas2 = nullptr;      ///< the second vase put down
  ObjectRef safeKey;              ///< hand model: the safe key
  bool havesafeKey = false;       ///< the safe key is held
  TemplateRef newsafeKey = nullptr;   ///< the safe key put down
  ObjectRef exitKey;              ///< hand model: the main door's key
  bool haveexitKey = false;       ///< the main door's key is held
  TemplateRef newexitKey = nullptr;   ///< the main door's key put down
  ObjectRef hanglockKey;          ///< hand model: the hanging lock's key
  bool havehanglockKey = false;   ///< the hanging lock's key is held
  TemplateRef newhanglockKey = nullptr;  ///< the hanging lock's key put down
  ObjectRef padlockCode;          ///< hand model: the door padlock's code
  bool havepadlockCode = false;   ///< the padlock code is held
  TemplateRef newpadlockCode = nullptr;  ///< the padlock code put down
  ObjectRef armborst;             ///< hand model: the crossbow
  bool havearmborst = false;      ///< the crossbow is held
  TemplateRef newarmborst = nullptr;  ///< the crossbow put down
  ObjectRef weaponKey;            ///< hand model: the weapon cabinet's key
  bool haveweaponKey = false;     ///< the weapon key is held
  TemplateRef newweaponKey = nullptr;  ///< the weapon key put down
  ObjectRef screwdriver;          ///< hand model: the screwdriver
  bool havescrewdriver = false;   ///< the screwdriver is held
  TemplateRef newscrewdriver = nullptr;  ///< the screwdriver put down
  ObjectRef planka;               ///< hand model: the loose plank
  bool haveplanka = false;        ///< a plank is held
  TemplateRef newplanka = nullptr;    ///< the plank put down
  ObjectRef battery;              ///< hand model: the battery
  bool havebattery = false;       ///< the battery is held
  TemplateRef newbattery = nullptr;   ///< the battery put down
  ObjectRef tb1;                  ///< hand model: painting piece 1
  bool havetb1 = false;           ///< painting piece 1 is held
  TemplateRef newtb1 = nullptr;       ///< painting piece 1 put down
  ObjectRef tb2;                  ///< hand model: painting piece 2
  bool havetb2 = false;           ///< painting piece 2 is held
  TemplateRef newtb2 = nullptr;       ///< painting piece 2 put down
  ObjectRef tb3;                  ///< hand model: painting piece 3
  bool havetb3 = false;           ///< painting piece 3 is held
  TemplateRef newtb3 = nullptr;       ///< painting piece 3 put down
  ObjectRef tb4;                  ///< hand model: painting piece 4
  bool havetb4 = false;           ///< painting piece 4 is held
  TemplateRef newtb4 = nullptr;       ///< painting piece 4 put down
  ObjectRef playhouseKey;         ///< hand model: the playhouse key
  bool haveplayhouseKey = false;  ///< the playhouse key is held
  TemplateRef newplayhouseKey = nullptr;  ///< the playhouse key put down
  ObjectRef melon;                ///< hand model: the melon
  bool havemelon = false;         ///< the melon is held
  TemplateRef newmelon = nullptr;     ///< the melon put down
  ObjectRef teddy;                ///< hand model: the teddy
  bool haveteddy = false;         ///< the teddy is held
  TemplateRef newteddy = nullptr;     ///< the teddy put down
  ObjectRef kugg1;                ///< hand model: cogwheel 1
  bool havekugg1 = false;         ///< cogwheel 1 is held
  TemplateRef newkugg1 = nullptr;     ///< cogwheel 1 put down
  ObjectRef kugg2;                ///< hand model: cogwheel 2
  bool havekugg2 = false;         ///< cogwheel 2 is held
  TemplateRef newkugg2 = nullptr;     ///< cogwheel 2 put down
  ObjectRef message;              ///< hand model: the message
  bool havemessage = false;       ///< the message is held
  TemplateRef newmessage = nullptr;   ///< the message put down
  ObjectRef brunnsvev;            ///< hand model: the well's winch handle
  bool havebrunnsvev = false;     ///< the winch handle is held
  TemplateRef newbrunnsvev = nullptr;  ///< the winch handle put down
  ObjectRef oldShotgun;           ///< hand model: the shotgun
  bool haveoldShotgun = false;    ///< the shotgun is held
  TemplateRef newoldShotgun = nullptr;  ///< the shotgun put down
  ObjectRef gunDel1;              ///< hand model: shotgun part 1
  bool havegunDel1 = false;       ///< shotgun part 1 is held
  TemplateRef newgunDel1 = nullptr;   ///< shotgun part 1 put down
  ObjectRef gunDel2;              ///< hand model: shotgun part 2
  bool havegunDel2 = false;       ///< shotgun part 2 is held
  TemplateRef newgunDel2 = nullptr;   ///< shotgun part 2 put down
  ObjectRef gunDel3;              ///< hand model: shotgun part 3
  bool havegunDel3 = false;       ///< shotgun part 3 is held
  TemplateRef newgunDel3 = nullptr;   ///< shotgun part 3 put down
  ObjectRef carKey;               ///< hand model: the car key
  bool havecarKey = false;        ///< the car key is held
  TemplateRef newcarKey = nullptr;    ///< the car key put down

  ObjectRef AvbitarTongText;    ///< name text: the wire cutter
  ObjectRef hammerText;         ///< name text: the hammer
  ObjectRef safeKeyText;        ///< name text: the safe key
  ObjectRef HusnyckelText;      ///< name text: the main door's key
  ObjectRef hangLockKeyText;    ///< name text: the hanging lock's key
  ObjectRef padlockCodeText;    ///< name text: the padlock code
  ObjectRef CrossbowText;       ///< name text: the crossbow
  ObjectRef weaponKeyText;      ///< name text: the weapon key
  ObjectRef screwdriverText;    ///< name text: the screwdriver
  ObjectRef plankText;          ///< name text: the plank
  ObjectRef batteryText;        ///< name text: the battery
  ObjectRef tavelbitText;       ///< name text: every painting piece
  ObjectRef playhouseKeyText;   ///< name text: the playhouse key
  ObjectRef melonText;          ///< name text: the melon
  ObjectRef teddyText;          ///< name text: the teddy
  ObjectRef cogwheelText;       ///< name text: both cogwheels
  ObjectRef winchhandleText;    ///< name text: the winch handle
  ObjectRef ShotgunText;        ///< name text: the shotgun
  ObjectRef PartOfShotgunText;  ///< name text: every shotgun part
  ObjectRef carKeyText;         ///< name text: the car key
  ObjectRef TranquilizerDartText;  ///< name text: an arrow
  ObjectRef AmmoText;              ///< name text: ammunition

  ObjectRef arrowButton;      ///< the crossbow's fire button, shown once an arrow is loaded
  ObjectRef shootArrowRay;    ///< the crossbow's aim, shown once an arrow is loaded
  ObjectRef arrowArmborst;    ///< the arrow on the crossbow's hand model
  ObjectRef Armborstladdad;   ///< the loaded crossbow's model
  ObjectRef ArmborstOladdad;  ///< the unloaded crossbow's model
  TemplateRef newArrow = nullptr;  ///< an arrow put down
  ObjectRef shootButton;      ///< the shotgun's fire button, shown while it is loaded
  ObjectRef shootRay;         ///< the shotgun's aim, shown while it is loaded
  ObjectRef ammo;             ///< the cartridges in the shotgun's hand model
  engine::Ref<engine::ClipPlayer> oldShotgunAnim;  ///< the shotgun's clips "Load" and "OpenEmpty"

  ObjectRef NeedhangLockKeyText;       ///< hint: the hanging lock needs its key
  ObjectRef NeedpadlockCodeText;       ///< hint: the padlock needs its code
  ObjectRef NeedhammerText;            ///< hint: a hammer is needed
  ObjectRef NeedsafeKeyText;           ///< hint: the safe needs its key
  ObjectRef NeedAvbitarTongText;       ///< hint: a wire cutter is needed
  ObjectRef NeedHusnyckelText;         ///< hint: the main door needs its key
  ObjectRef NeedCrossbowText;          ///< hint: an arrow needs the crossbow
  ObjectRef NeedweaponKeyText;         ///< hint: the weapon cabinet needs its key
  ObjectRef NeedscrewdriverText;       ///< hint: a screwdriver is needed
  ObjectRef NeedbatteryText;           ///< hint: a battery is needed
  ObjectRef NeedplayhouseKeyText;      ///< hint: the playhouse needs its key
  ObjectRef cutThingsHereText;         ///< hint: something can be cut here
  ObjectRef NeedWinchhandleText;       ///< hint: the well needs its winch handle
  ObjectRef NeedFindSwitchText;        ///< hint: a switch must be found
  ObjectRef missinTavelbitarText;      ///< hint: painting pieces are missing
  ObjectRef NeedcarKeyText;            ///< hint: the car needs its key
  ObjectRef CantopenDoorYetText;       ///< hint: the main door cannot open yet
  ObjectRef SomethingMissingHereText;  ///< hint: something is missing here
  ObjectRef somethingInsideMelonText;  ///< hint: something is inside the melon
  ObjectRef NeedShotgunText;           ///< hint: ammunition needs the shotgun
  ObjectRef ShotgunLoadedText;         ///< hint: the shotgun is loaded already

  ObjectRef LampaDoor1;           ///< the exit door's first lamp; green once the house cable is cut
  ObjectRef LampaDoor2;           ///< the exit door's second lamp; green once the cellar cable is cut
  ObjectRef avklipptKabel;        ///< the house cable cut, shown in its place
  ObjectRef avklipptKabelCellar;  ///< the cellar cable cut
  ObjectRef avklipptKabelVind;    ///< the attic fan's cable cut
  ObjectRef KabelVind;            ///< the attic fan's cable
  engine::Ref<engine::ClipPlayer> fan;  ///< the attic fan, spinning with "FanSpinn"
  ObjectRef fanCollider;          ///< the spinning fan's blades, hidden once it stops
  ObjectRef Bom;                  ///< the bar the hanging lock holds across the exit door
  engine::Ref<engine::ClipPlayer> DdoorLock;   ///< the code padlock's staple, "DlockAnim"
  engine::Ref<engine::ClipPlayer> batterySpak;  ///< the battery lock's lever, "BattSpakOK" / "BattSpakNotOK"
  ObjectRef batteryOnPlace;       ///< the battery in its holder
  ObjectRef kamera;               ///< the prison camera
  ObjectRef kameraBroken;         ///< the prison camera smashed
  ObjectRef kameraSeeTrigger;     ///< the prison camera's view volume
  ObjectRef galler;               ///< the prison bars, whose own colliders a smashed camera switches on
  ObjectRef gallerColliders;      ///< the bars' colliders while the camera watches
  ObjectRef prisonDoor;           ///< carries prisonDoorOpenClose, told of knocked-out pins
  ObjectRef playhouseDoor;        ///< the playhouse door, an ordinary shut door once its padlock is off
  ObjectRef giljoCutArea;         ///< the guillotine's empty melon spot
  ObjectRef melonInPlace;         ///< the melon under the blade
  ObjectRef giljotin;             ///< carries giljotinTrigger, told the melon lies in place
  ObjectRef kugg1inPlace;         ///< cogwheel 1 fitted to the toy-house lock
  ObjectRef kugg2inPlace;         ///< cogwheel 2 fitted to the toy-house lock
  bool kugg1OK = false;           ///< cogwheel 1 is fitted
  bool kugg2OK = false;           ///< cogwheel 2 is fitted
  engine::Ref<engine::ClipPlayer> playHouseLucka;  ///< the toy-house hatch, "openToyLock"
  ObjectRef brunnsvevInPlace;     ///< the winch handle fitted to the well
  ObjectRef brunnsvevsHolder;     ///< carries playerVevar, told the handle is fitted
  ObjectRef skruvPlatta;          ///< carries skruvplatta, the cellar's screwed plate
  ObjectRef skruvPlattaOutside;   ///< carries skruvplattaOutside, the backyard's screwed plate
  ObjectRef extremeLockOn;        ///< the extreme lock's lamp: open
  ObjectRef extremeLockOff;       ///< the extreme lock's lamp: locked

  Clip klippKabel = nullptr;          ///< a cable is cut, a padlock springs open
  Clip taBortPlanka = nullptr;        ///< a plank is knocked off
  Clip doorLocked = nullptr;          ///< the exit door tried without its key
  Clip safeDoordoorLocked = nullptr;  ///< the safe or the weapon cabinet tried without its key
  Clip safeDoorOpen = nullptr;        ///< the safe opens
  Clip vapenDoorOpen = nullptr;       ///< the weapon cabinet opens
  Clip hitCam = nullptr;              ///< the prison camera is smashed
  Clip placeBattery = nullptr;        ///< the battery goes into its holder
  Clip placebrunnsvev = nullptr;      ///< the winch handle or a cogwheel is fitted
  Clip placeMelon = nullptr;          ///< the melon is laid under the blade
  Clip drarIspak = nullptr;           ///< the extreme lock's lever is pulled

  /// One fixed target: the tag of the aimed object, the held flags of which one item suffices
  /// (none: nothing is needed), the hint shown without it, what else a refused press does, and
  /// the action; a row without an action only ever shows its hint.
  struct TargetRow {
    std::string_view tag;
    std::array<bool pickUp::*, 2> needs;
    ObjectRef pickUp::*hint;
    void (pickUp::*refused)(engine::SceneObject& hit);
    void (pickUp::*act)(engine::SceneObject& hit);
  };
  /// The target table.
  static std::span<const TargetRow> targetRows();
  /// The target rows' object fields, as scene files name them.
  static std::span<const Field<ObjectRef>> targetObjects();
  /// The target rows' sounds, as scene files name them.
  static std::span<const Field<Clip>> targetClips();

  /// Engine call, once: inverts layerMask.
  void start() override;
  /// Engine call, every frame: aim, drop or place, then the hint timer.
  void update() override;
  /// Shows `text` alone among the hint texts and starts its 3 s; for every refused press.
  void showHint(engine::SceneObject* text);
  /// Puts the first held item of the item table down where the drop button would, with its
  /// extras (the swap rule); the inventory's CheckInventory calls it too. False when nothing is
  /// held or its copy cannot be made (then it stays in hand, named in the log).
  bool putDownHeld();
  /// Lays the held plank over the highlighted hole; nothing (false) unless a plank is held and
  /// a hole is highlighted. For the place button and the inventory's placePlankaHole.
  bool placePlank();
  /// Hides every hint text; true when one was showing.
  bool hideHints();
  /// Hides every name text, the accessories' included.
  void hideNameTexts();

 private:
  /// What a tag without an item or target row does when aimed at.
  using ActionRow = void (pickUp::*)(engine::SceneObject& hit);
  /// The rows of the accessories and of the two targets that are not used like the others
  /// (the painting frame, the locked prison door), by tag; nullptr for a tag without one.
  static ActionRow accessoryFor(std::string_view tag);
  static const ItemRow* itemFor(std::string_view tag);

  void aim();
  engine::SceneObject* aimedAt() const;
  void dispatch(engine::SceneObject& hit);
  void showAimMarks(engine::SceneObject* nameText);
  void hideAimMarks();
  void aimAtItem(const ItemRow& row, engine::SceneObject& hit);
  void take(const ItemRow& row, engine::SceneObject& hit);
  void aimAtArrow(engine::SceneObject& hit);
  void loadArrow(engine::SceneObject& hit);
  void aimAtAmmo(engine::SceneObject& hit);
  void loadShotgun(engine::SceneObject& hit);

  const ItemRow* heldItem() const;
  bool canPutDown(const ItemRow& row, const engine::SceneObject* point) const;
  void putDown(const ItemRow& row, engine::SceneObject& point);
  bool canCopy(TemplateRef copy, std::string_view copyField, const engine::SceneObject* point) const;
  void makeCopy(const engine::Template& copy, const engine::SceneObject& point, std::string_view tag);
  void dropHeld();
  void runHintTimer();
  void playSound(Clip clip);
  void post(std::string_view what, std::string_view tag);

  static const TargetRow* targetFor(std::string_view tag);
  static void registerTargets(engine::TypeBuilder<pickUp>& type);
  void aimAtTarget(const TargetRow& row, engine::SceneObject& hit);
  bool holdsAny(const TargetRow& row) const;
  void aimAtPaintingFrame(engine::SceneObject& hit);
  void aimAtLockedPrisonDoor(engine::SceneObject& hit);
  void consume(ObjectRef pickUp::*hand, bool pickUp::*held);
  void playOn(engine::SceneObject* target, std::string_view clip);
  void rattleExitDoor(engine::SceneObject& hit);
  void rattleBatteryLever(engine::SceneObject& hit);
  void rattleSafe(engine::SceneObject& hit);
  void cutHouseCable(engine::SceneObject& hit);
  void cutCellarCable(engine::SceneObject& hit);
  void cutAtticCable(engine::SceneObject& hit);
  void cutCable(engine::SceneObject& hit, engine::SceneObject* lamp, engine::SceneObject* cutModel);
  void knockPlankOff(engine::SceneObject& hit);
  void knockAtticPlankOff(engine::SceneObject& hit);
  void openExitDoor(engine::SceneObject& hit);
  void openHangLock(engine::SceneObject& hit);
  void openPlayhousePadlock(engine::SceneObject& hit);
  void openDoorPadlock(engine::SceneObject& hit);
  void powerBatteryLock(engine::SceneObject& hit);
  void openSafe(engine::SceneObject& hit);
  void openWeaponCabinet(engine::SceneObject& hit);
  void unscrewInside(engine::SceneObject& hit);
  void unscrewOutside(engine::SceneObject& hit);
  void smashCamera(engine::SceneObject& hit);
  void placeMelonUnderBlade(engine::SceneObject& hit);
  void fitCogwheel(engine::SceneObject& hit);
  void fitWinchHandle(engine::SceneObject& hit);
  void pullExtremeLockLever(engine::SceneObject& hit);
  void knockPinOut(engine::SceneObject& hit);
  CheckExitDoor* exitDoor() const;

  void takeCrossbow();
  void takeMelon();
  void takeTeddy();
  void takeShotgun();
  void putDownCrossbow();
  void putDownPlank();
  void putDownTeddy();
  void putDownShotgun();
  void tellTeddyHeld(bool held);
  void takeCarKey();
  void putDownCarKey();
  /// Tells the car (checkTheCar on the game controller) whether its key is in hand.
  void tellCarKeyHeld(bool held);
};

}  // namespace brekka
