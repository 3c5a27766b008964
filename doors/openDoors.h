#pragma once
// The open button's dispatcher. Every frame a short view ray from in front of the player's eyes
// finds what the player looks at; the tag of what it hits decides whether the open button shows
// and what a press of it does. Tags run their rows from one table, in the game's order of tags:
// an ordinary door, drawer or cupboard only plays its clip on the hit object (its own door
// component then plays the sound and swaps the tag); the special objects (the garage port, the
// microwave, the fan, the window, the levers, the sauna bar, the car's loose door and glove
// compartment, the crow's cage, the duct's grille) are carried out here whole. A press
// (pressOpenDoor) sets openTheDoor and clears playSound; a guarded row runs once per press,
// setting playSound as it runs.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class NavObstacle;
}  // namespace engine

namespace brekka {

class EnemyAIBrekka;
class PlayerWindowController;

/// Opens what the player aims at; on the door opener, the view ray's object in the player rig.
class openDoors : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "openDoors";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  using ObjectRef = engine::Ref<engine::SceneObject>;
  using Clip = const engine::SoundClip*;

  /// Length of the view ray, metres.
  static constexpr float kRayLength = 4.0f;
  /// How long a message (car key needed, garage port locked) shows, seconds.
  static constexpr float kTextSeconds = 3.0f;
  /// Seconds the sauna bar takes to swing down or up, untagged in between.
  static constexpr double kBarSeconds = 1.0;
  /// Seconds after a crow attack before the crow can be tried again.
  static constexpr double kCrowRestSeconds = 2.0;
  /// Seconds of heat the sauna needs again once its heater is switched off.
  static constexpr float kSaunaHeatSeconds = 20.0f;

  /// Layers of the view ray (bit n: layer n); inverted at start, so every layer but 8 (the
  /// player's capsule and hands) stops it. Trigger volumes never stop it.
  int layerMask = 256;
  ObjectRef brekka;          ///< carries EnemyAIBrekka (the sauna flags)
  ObjectRef gameController;  ///< carries pickUp (its havecarKey: the car key is in hand)
  ObjectRef openDoorButton;  ///< the open button, shown and hidden here
  ObjectRef doorRay;         ///< where the view ray starts; it runs along its forward axis
  bool openTheDoor = false;  ///< a press of the open button waits to be used; set by pressOpenDoor
  bool playerTaken = false;  ///< the player is caught or dead: no more doors; set by the caught sequences
  ObjectRef footstepScriptHolder;  ///< its clip player has the camera shake "playerHurt"
  ObjectRef microSparks;           ///< the sparks shown once the microwave's door opens
  Clip microDoor = nullptr;         ///< the microwave's door opening
  Clip fingerFan = nullptr;         ///< a hand in the fan's blades
  Clip giljotinLjud = nullptr;      ///< the guillotine's lever and blade
  Clip doorLockedLjud = nullptr;    ///< the prison door tried while locked
  Clip secretDoorButton = nullptr;  ///< the secret door's button and the glove compartment
  Clip garagePortSound = nullptr;   ///< the garage port rolling open
  Clip bakluckaLocked = nullptr;    ///< the trunk tried without the car key
  Clip brokenCarDoor = nullptr;     ///< the loose car door falling off; the garage port refusing
  Clip switchOnOff = nullptr;       ///< the sauna heater's lever
  Clip bastuBomNer = nullptr;       ///< the sauna bar dropping into its brackets
  Clip bokhyllaLjud = nullptr;      ///< the bookshelf sliding; played on the bookshelf
  Clip crowAttack = nullptr;        ///< the crow pecking the player's hand
  Clip burDoor = nullptr;           ///< the crow cage's door
  Clip moveGaller = nullptr;        ///< the duct's grille pushed out
  bool playSound = false;           ///< a guarded row ran for this press; cleared by the next press
  ObjectRef bloodScreenHolder;      ///< carries playerInBeartrap (its blood flash playerStuck)
  bool playerFanHurt = false;       ///< the fan has hurt the player; never cleared
  bool garageportLock = false;      ///< the garage port may be opened; set by the scene only
  ObjectRef garageportAnimHolder;   ///< the garage port's clip player ("garageportOpen")
  ObjectRef carSensorFront;         ///< the car's front sensor, told the port is open once it exists
  ObjectRef needCarkeyText;         ///< message: the trunk needs the car key
  ObjectRef garageportLockedText;   ///< message: the garage port is locked
  bool textTimerOnOff = false;      ///< the message timer runs
  float textTimer = 0.0f;           ///< seconds the message has shown
  bool canJumpOut = false;          ///< the player stands at the window inside; kept by CanJumpOut
  bool canJumpIn = false;           ///< the player stands at the window outside; kept by CanJumpIn
  ObjectRef winController;          ///< carries PlayerWindowController
  ObjectRef checkPcrouch;           ///< carries playerCrawl (its PlayerHukarSig: crouching)
  ObjectRef giljotin;               ///< the guillotine ("giljotinOn")
  ObjectRef secretDoor;             ///< the secret door ("SecretDoorOpenLittle")
  ObjectRef secretDoorTrigger;      ///< the volume that opens the secret door the rest of the way
  ObjectRef bastuSpak;              ///< the sauna heater's lever ("BastuSpakOn", "BastuSpakOff")
  ObjectRef bastuSteam;             ///< the steam over the heater (a particle emitter)
  ObjectRef bastuBom;               ///< the sauna door's bar ("BastuBomNer", "BastuBomUpp")
  ObjectRef bastuDoor;              ///< the sauna door
  engine::Ref<engine::NavObstacle> bastuDoorCarv;  ///< the sauna door's obstacle, carving while barred
  ObjectRef noiceObjectBastu;       ///< the noise shown while Brekka is barred in the sauna
  ObjectRef tavelspak;              ///< the painting lever ("Tavelspak")
  ObjectRef bokhylla;               ///< the bookshelf it moves ("BookShelfMove"), with its own sound source
  bool playerTrySteal = false;      ///< the crow has just attacked: no new try for 2 s
  ObjectRef Crow;                   ///< the crow, carrying CrowControl

  /// Engine call, once: inverts layerMask.
  void start() override;
  /// Engine call, every frame: the view ray, the row of what it hits, the message timer.
  void update() override;

 private:
  struct TagRow;
  /// The action of one tag.
  using Action = void (openDoors::*)(const TagRow& row, engine::SceneObject& hit);
  /// One tag of the table: its action, and for a door row the clip and whether it is guarded.
  struct TagRow {
    std::string_view tag;
    Action act;
    std::string_view clip = {};
    bool guarded = false;
  };
  /// The row of `tag`, or nullptr for a tag without one.
  static const TagRow* rowFor(std::string_view tag);
  /// Tags that hide the button and drop a pending press: floors, untagged things, the remote lock.
  static bool dropsPress(std::string_view tag);
  static void declareSounds(engine::TypeBuilder<openDoors>& type);
  static void declareClips(engine::TypeBuilder<openDoors>& type);

  void look();
  void dispatch(engine::SceneObject& hit);
  void runTextTimer();

  void door(const TagRow& row, engine::SceneObject& hit);
  void drawer2Open(const TagRow& row, engine::SceneObject& hit);
  void trunkLocked(const TagRow& row, engine::SceneObject& hit);
  void prisonDoorLocked(const TagRow& row, engine::SceneObject& hit);
  /// The common start of a door row: shows the button; true when a press may play the clip now.
  bool doorPress(const TagRow& row);

  void garagePort(const TagRow& row, engine::SceneObject& hit);
  void microwave(const TagRow& row, engine::SceneObject& hit);
  void fan(const TagRow& row, engine::SceneObject& hit);
  void window(const TagRow& row, engine::SceneObject& hit);
  void jumpThroughWindow(bool& canJump, void (PlayerWindowController::*jump)());
  void guillotineLever(const TagRow& row, engine::SceneObject& hit);
  void secretDoorButtonPressed(const TagRow& row, engine::SceneObject& hit);
  void brokenCarDoorPulled(const TagRow& row, engine::SceneObject& hit);
  void gloveCompartment(const TagRow& row, engine::SceneObject& hit);
  void crowSteal(const TagRow& row, engine::SceneObject& hit);
  void paintingLever(const TagRow& row, engine::SceneObject& hit);
  void crowCageDoor(const TagRow& row, engine::SceneObject& hit);
  void grille(const TagRow& row, engine::SceneObject& hit);

  void heaterOn(const TagRow& row, engine::SceneObject& hit);
  void heaterOff(const TagRow& row, engine::SceneObject& hit);
  void barDown(const TagRow& row, engine::SceneObject& hit);
  void barUp(const TagRow& row, engine::SceneObject& hit);
  EnemyAIBrekka* sauna() const;
  engine::Sequence bastuBommenNere();
  engine::Sequence bastuBommenUppe();
  engine::Sequence crowAttackPlayer();

  /// Shows the button; true when a press waits and the once-per-press guard lets it through.
  bool guardedPress();
  /// The once-per-press guard: true the first time a guarded row asks after a press.
  bool guard();
  /// The end of a one-shot row: the sound, the hit object untagged, the button hidden, the press used.
  void clear(engine::SceneObject& hit, Clip sound);
  /// Hides the button and uses up the press.
  void endPress();
  /// The player's hurt: the camera shake and the blood flash.
  void hurtPlayer();
  void showText(engine::SceneObject* text);
  void showButton(bool shown);
  void playOn(engine::SceneObject* target, std::string_view clip) const;
  void playSoundClip(Clip clip);
  void post(std::string_view what, const engine::SceneObject& thing);
};

}  // namespace brekka
