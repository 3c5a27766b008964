#pragma once
// Brekka's brain: patrol, chase, search, doors, hiding places and the catch by reach.
//
// The component is also the game's blackboard: trigger volumes, hiding buttons, weapons, the day
// controller and the end-of-day sequences read and write its public flags directly. Its whole
// behaviour runs once per physics step (fixedUpdate), as a fixed list of steps; she is "down"
// while any of hitByArrow, hitByGun, bastuKilled is set, and most steps are skipped then.
//
// The brain journals what it does: its mode whenever the step's last decision changes it
// ("brekka mode chase"), a knock-down, and each catch with where it took the player.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class ClipPlayer;
class NavAgent;
class NavObstacle;
class Transform;
}  // namespace engine

namespace brekka {

class BrekkaFootstep;
class BrekkaSounds;
class fadeUpDownBrekkaHunt;
class fadeUpDownTeddyMusic;

/// The enemy brain on Brekka's object "BrekkaParent"; enabled by the day controller once the
/// player is up. Scene references are required unless noted.
class EnemyAIBrekka : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EnemyAIBrekka";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Cross-fade length of every clip change, seconds.
  static constexpr float kCrossFade = 0.3f;

  /// What she is doing, as the last physics step decided it; Off while the brain does not run.
  enum class Mode {
    Off,           ///< switched off (before the wake-up, after an end of day)
    Patrol,        ///< walking to her target (a patrol point, or the player close by)
    Wait,          ///< standing at her patrol point
    Investigate,   ///< walking to a noise
    Search,        ///< looking about where a noise or the player's trail ended
    Chase,         ///< following the player
    Door,          ///< at a closed door
    LockedDoor,    ///< at a locked door
    Trap,          ///< laying a bear trap
    LookUnderBed,  ///< found the player under a bed
    Catch,         ///< catching the player
    Stopped,       ///< the player is caught or dead
    DownArrow,     ///< knocked down by an arrow
    DownShotgun,   ///< knocked down by the shotgun
    DownSauna,     ///< killed in the sauna
  };

  engine::Ref<engine::SceneObject> GameIsDone;        ///< read by the prison camera trigger
  engine::Ref<engine::Transform> brekkaEye;           ///< her eye point; `distance` is measured from it
  engine::Ref<engine::Transform> target;              ///< where she walks to; the agent follows it every step
  engine::Ref<engine::Transform> bedtargetTemp1;      ///< the spot in front of bed 1
  engine::Ref<engine::Transform> bedtargetTemp2;      ///< the spot in front of bed 2
  engine::Ref<engine::Transform> bedtargetTemp3;      ///< the spot in front of bed 3
  engine::Ref<engine::Transform> coffintargetTemp4;   ///< the spot in front of the house coffin
  engine::Ref<engine::Transform> coffintargetTempBY;  ///< the spot in front of the backyard coffin
  engine::Ref<engine::Transform> cartargetTemp;       ///< the spot beside the car
  engine::Ref<engine::SceneObject> bedCam1;           ///< under-bed view of bed 1; carries bedEyes
  engine::Ref<engine::SceneObject> bedCam2;           ///< under-bed view of bed 2; carries bedEyes2
  engine::Ref<engine::SceneObject> bedCam3;           ///< under-bed view of bed 3; carries bedEyes3
  engine::Ref<engine::SceneObject> coffinHead1;       ///< used by the catch sequence
  engine::Ref<engine::SceneObject> coffinHead2;       ///< used by the catch sequence
  bool hidingUnderBed1 = false;                     ///< the player hides under bed 1 (hiding buttons)
  bool hidingUnderBed2 = false;                     ///< the player hides under bed 2
  bool hidingUnderBed3 = false;                     ///< the player hides under bed 3
  bool hidingInCoffin4 = false;                     ///< the player hides in the house coffin
  bool hidingInCoffinBY = false;                    ///< the player hides in the backyard coffin
  bool hidingInCar = false;                         ///< the player hides in the car
  bool playerHiding = false;     ///< the player stands in a hiding volume (wardrobe, hole, sauna ...)
  bool playerInHole = false;     ///< the player is in a crawl hole or vent: no catch, no sight
  bool brekkaInBastu = false;    ///< she is shut in the sauna
  bool bastuswitchOn = false;    ///< the sauna heater is on
  bool bastuBomNere = false;     ///< the sauna door bar is down
  bool bastuTimeOff = false;     ///< the sauna door timer has fired
  float bastuTimer = 15.0f;      ///< seconds of heat the sauna still needs
  float bastuDoorTimer = 20.0f;  ///< seconds until she breaks out of the sauna
  engine::Ref<engine::SceneObject> bastuDoor;      ///< the sauna door (clip player with "InnerdoorOpen")
  engine::Ref<engine::NavObstacle> bastuDoorCarv;  ///< the sauna door's obstacle
  engine::Ref<engine::SceneObject> bastuBom;       ///< the sauna door bar
  bool StartbastuSafeTimer = false;              ///< the sauna release timer runs
  float bastuSafeTimer = 0.0f;                   ///< seconds of the sauna release timer
  engine::Ref<engine::Transform> player;           ///< "Player", found at start
  engine::Ref<engine::SceneObject> Player;         ///< the player's object (catch sequence)
  engine::Ref<engine::Transform> playerPos;        ///< the camera "Main Camera", found at start
  engine::Ref<engine::NavAgent> navComponent;      ///< her navigation agent, found on her object at start
  float number = 0.0f;                           ///< the last random pick, 1 to 32
  float speed = 0.0f;                            ///< turn rate toward a target, radians per second
  engine::Ref<engine::Transform> nav1;             ///< patrol points "Nav1" ... "Nav16", found at start
  engine::Ref<engine::Transform> nav2;
  engine::Ref<engine::Transform> nav3;
  engine::Ref<engine::Transform> nav4;
  engine::Ref<engine::Transform> nav5;
  engine::Ref<engine::Transform> nav6;
  engine::Ref<engine::Transform> nav7;
  engine::Ref<engine::Transform> nav8;
  engine::Ref<engine::Transform> nav9;
  engine::Ref<engine::Transform> nav10;
  engine::Ref<engine::Transform> nav11;
  engine::Ref<engine::Transform> nav12;
  engine::Ref<engine::Transform> nav13;
  engine::Ref<engine::Transform> nav14;
  engine::Ref<engine::Transform> nav15;
  engine::Ref<engine::Transform> nav16;
  bool seePlayer = false;         ///< she sees the player (sight; also set by the car start)
  bool seePlayerTimer = false;    ///< she follows without sight; the lost-sight timer runs
  bool waypointStop = false;      ///< she has reached her patrol point and waits
  bool waypointStart = true;      ///< she is under way to a patrol point
  float distanceWaypoint = 0.0f;  ///< metres from her position to `target`
  float distance = 0.0f;          ///< metres from `brekkaEye` to the camera
  float attackDistance = 0.0f;    ///< catch reach, metres; 4.5 on stairs, 4 on the floor after
  float timer = 0.0f;             ///< seconds waited at a patrol point (limit 10)
  float timerSee = 0.0f;          ///< seconds without sight while following (limit 6)
  float timerSearch = 0.0f;       ///< seconds of search (limit 8)
  float timerBed = 0.0f;          ///< seconds spent checking a hiding place (limit 3)
  float safeTimer = 0.0f;         ///< watchdog: seconds since her last fresh goal (limit 80)
  bool resetSafeTimer = false;    ///< the watchdog was reset for the current noise
  bool startTimerSearch = false;  ///< a search runs (set and cleared with BrekkaSearching)
  bool BrekkaSearching = false;   ///< a search runs
  bool attackingPlayer = false;   ///< she is catching the player
  bool huntPlayer = false;        ///< she hunts the player (drives the hunt music)
  bool brekkaIsFollow = false;    ///< she follows the player
  engine::Ref<engine::SceneObject> animationHolder;  ///< carries her ClipPlayer and BrekkaFootstep
  bool stopWalk = false;                           ///< latch: the standing clip is chosen for this stop
  bool brekkaHearObject = false;                   ///< she heard a noise and walks to its marker
  bool playerHidingUnderBed = false;               ///< the player hides under a bed
  bool playerHidingInCoffin = false;               ///< the player hides in the house coffin
  bool playerHidingInCoffinBackyard = false;       ///< the player hides in the backyard coffin
  bool playerHidingInCar = false;                  ///< the player hides in the car
  bool brekkaLookUnderBed = false;                 ///< she looks under a bed (under-bed catch)
  engine::Ref<engine::SceneObject> allBedButtons;    ///< the hiding buttons; hidden at a hiding-place catch
  bool playerGetCaught = false;                    ///< the player is caught or dead
  bool playerFallDeath = false;                    ///< the player died by falling
  bool dontHitPlayer = false;                      ///< read by the catch sequence
  engine::Ref<engine::SceneObject> doorRay;      ///< origin of the door probe; it runs along its forward axis
  engine::Ref<engine::SceneObject> checkGround;  ///< origin of the ground probe
  float seeClosedDoorTimer = 0.0f;             ///< seconds spent at a door
  bool brekkaSeeDoor = false;                  ///< she stands at a closed door
  bool brekkaSeeLockedDoor = false;            ///< she stands at a locked door
  bool stopSeeLockedDoor = false;  ///< she gave up on a locked door; ignores them until the probe is free
  /// Carries furnitureControlls, playerCaughtUnderBed, checkTheCar, playerInBeartrap, playerDead
  /// and brekkaRestart.
  engine::Ref<engine::SceneObject> gameController;
  bool playerCaughtLastTime = false;                     ///< the struck catch (catch sequence)
  engine::Ref<engine::SceneObject> playerHukaKnapp;        ///< carries playerCrawl (catch sequence)
  engine::Ref<engine::SceneObject> playerHukaKnappParent;  ///< the crouch button's holder
  engine::Ref<engine::SceneObject> optionButton;        ///< the options button; hidden at a hiding-place catch
  engine::Ref<engine::Transform> PlayerCoffinPos;       ///< catch sequence: out of the house coffin
  engine::Ref<engine::Transform> PlayerCoffinBYPos;     ///< catch sequence: out of the backyard coffin
  engine::Ref<engine::SceneObject> coffinLock;          ///< the house coffin's lid
  engine::Ref<engine::SceneObject> coffinLockBY;        ///< the backyard coffin's lid
  const engine::Template* bearTrap = nullptr;         ///< the bear trap she drops
  const engine::Template* bearTrapOrganic = nullptr;  ///< the nightmare bear trap
  engine::Ref<engine::Transform> bearTrapSP;            ///< where a dropped trap is placed, with its rotation
  bool droppingBeartrap = false;                      ///< she stands to drop a trap
  bool soundPlaying = false;                          ///< the under-bed sound has started for this catch
  engine::Ref<engine::SceneObject> soundHolder1;        ///< carries soundEffectsBeds of bed 1
  engine::Ref<engine::SceneObject> soundHolder2;        ///< carries soundEffectsBeds of bed 2
  engine::Ref<engine::SceneObject> soundHolder3;        ///< carries soundEffectsBeds of bed 3
  engine::Ref<engine::SceneObject> playerSounds;        ///< carries the sound bank (catch sequence)
  engine::Ref<engine::SceneObject> brekkaSounds;        ///< carries BrekkaSounds, her voice
  std::vector<engine::Ref<engine::SceneObject>> NPoints;          ///< scratch list of the noise markers found by tag
  bool seeStairs = false;                             ///< her ground probe stands on stairs
  bool hitByArrow = false;                            ///< hit by a crossbow arrow
  bool hitByGun = false;                              ///< hit by the shotgun
  bool bastuKilled = false;                           ///< killed in the sauna
  bool ragdollSpawn = false;                          ///< the knock-down reaction has started once
  const engine::Template* brekkaRagdoll = nullptr;    ///< ragdoll for the arrow and the sauna
  const engine::Template* brekkaForceRagdoll = nullptr;  ///< ragdoll for the shotgun
  engine::Ref<engine::SceneObject> brekkaDisaper;          ///< her visible body
  engine::Ref<engine::SceneObject> brekkaGoneNormalText1;  ///< "Brekka is gone" messages, per level
  engine::Ref<engine::SceneObject> brekkaGoneEasyText1;
  engine::Ref<engine::SceneObject> brekkaGoneHardText1;
  engine::Ref<engine::SceneObject> brekkaGoneExtremeText1;
  engine::Ref<engine::SceneObject> brekkaGoneEasyShotText;  ///< the same after the shotgun
  engine::Ref<engine::SceneObject> brekkaGoneNormalShotText;
  engine::Ref<engine::SceneObject> brekkaGoneHardShotText;
  engine::Ref<engine::SceneObject> brekkaGoneExtremeShotText;
  float brekkasVarSpeed = 0.0f;        ///< chase speed of the agent, metres per second (set at start)
  float brekkasAnimSpeed = 0.0f;       ///< playback speed of "Walk" while chasing (set at start)
  bool playerInPrison = false;         ///< the player is in the prison cell
  bool prisondoorClosed = false;       ///< she came to the cell while the player was shut in
  bool playerNearBrekka = false;       ///< the player is within her proximity volume
  bool BrekkaGonnaSmack = false;       ///< the player is inside her proximity volume right now
  bool playerHaveTeddy = false;        ///< the player carries the teddy
  bool spiderIsDead = false;           ///< the spider is dead
  bool playerStartCar = false;         ///< the player started the car's engine
  bool brekkaEyeColorTimerOn = false;  ///< the eye-glow timer runs
  float brekkaEyeColorTimer = 0.0f;    ///< seconds since the teddy was put down
  engine::Ref<engine::SceneObject> brekkaEyeColor;         ///< her eyes; its renderer's colour glows
  engine::Ref<engine::SceneObject> teddyMusicHolder;       ///< carries fadeUpDownTeddyMusic
  engine::Ref<engine::SceneObject> BrekkaHuntMusicHolder;  ///< carries fadeUpDownBrekkaHunt
  bool hitByCar = false;              ///< run down by the car; cleared at her return (brekkaRestart)
  bool freeze = false;                ///< frozen in place; cleared at her return
  bool brekkaStandBesideCar = false;  ///< she waits beside the car; cleared at her return
  bool hitByPepperStart = false;      ///< a pepper-spray hit begins; cleared at her return
  bool brekkaPepperReact = false;     ///< she reacts to the pepper spray; cleared at her return
  bool hitByPepper = false;           ///< hit by the pepper spray; cleared at her return

  /// Her mode after the last physics step.
  Mode mode() const { return mode_; }
  /// The mode as the journal writes it after "brekka mode ": "off", "patrol Nav3" and "wait Nav3"
  /// (her target's name when the mode was decided, left out while she has none), "investigate",
  /// "search", "chase", "door", "locked-door", "trap", "look-under-bed", "catch", "stopped",
  /// "down arrow", "down shotgun", "down sauna".
  std::string modeName() const;

  /// Engine call, once: a brain the scene leaves switched off journals "brekka mode off".
  void awake() override;
  /// Engine call, once: first patrol point, references, chase pace by difficulty.
  void start() override;
  /// Engine call, every physics step: the whole brain.
  void fixedUpdate() override;
  /// Engine call: switched off, her mode is Off (a mere deactivation of her object keeps it).
  void onDisable() override;
  /// Knock-down by an arrow or the sauna; started by the knock-down entry and the sauna timers.
  /// After 3 s lays the ragdoll, hides her body (her look and her solid body) and shows the level's message.
  virtual engine::Sequence brekkaHitByArrow();
  /// Knock-down by the shotgun, at once; called by the knock-down entry.
  virtual void brekkaHitByGun();
  /// Puts her solid body (the colliders on her own object that are not volumes) in the world or
  /// takes it out: out while her ragdoll lies in her place, back at her return (brekkaRestart).
  void setBodyPresent(bool present);
  /// Stands and drops a bear trap 10 s after a search ended.
  virtual engine::Sequence dropBearTrap();
  /// Her proximity volume: the player (not hiding) is near and becomes her target.
  void onTriggerStay(engine::SceneObject& other) override;
  /// Her proximity volume: the player left it.
  void onTriggerExit(engine::SceneObject& other) override;
  /// Proximity bookkeeping and turning toward a close player; physics step 16.5.
  virtual void BrekkaDecisions();
  /// Turns her toward `target` by at most speed x frame time radians.
  virtual void facePlayer();
  /// Faces the spot of the occupied hiding place at once.
  virtual void facePlayerBed();
  /// The catch; started at a catch by reach and at a coffin check. The plain catch hands the
  /// player over at once; the struck catch (playerCaughtLastTime) strikes, with the hit sound
  /// 0.6 s and the blood overlay 0.9 s after the start.
  virtual engine::Sequence Playercaught();
  /// Switches to chasing the player.
  virtual void followPlayer();
  /// Cleans up noise markers and walks to the patrol point of `number`.
  virtual void newNav();
  /// Restores knocked-over furniture 15 s after it starts.
  virtual engine::Sequence cleaning();

 private:
  bool down() const { return hitByArrow || hitByGun || bastuKilled; }
  bool atDoor() const { return brekkaSeeDoor || brekkaSeeLockedDoor; }
  bool moving() const;
  engine::ClipPlayer* clips() const;
  void crossFade(std::string_view clip) const;
  void walkClipSpeed(float clipSpeed) const;
  void setAgentSpeed(float agentSpeed) const;
  void setStoppingDistance(float metres) const;
  void walkOrIdle() const;
  bool nightmareMusic() const;
  fadeUpDownBrekkaHunt* huntMusic() const;
  fadeUpDownTeddyMusic* teddyMusic() const;
  BrekkaFootstep* footstep() const;
  void setHuntMusic(bool on) const;
  engine::Transform* patrolPoint(int pick) const;
  void pickNewPatrolPoint();
  void turnToward(glm::vec3 goal);
  void faceAt(glm::vec3 point);
  std::optional<engine::RaycastHit> probe(const engine::SceneObject& origin, glm::vec3 direction,
                                          float length) const;
  void setChasePace();

  void teddyGlow();
  void measures();
  bool caughtStop();
  void defaultTarget();
  void watchdog();
  void knockDownEntry();
  void walkOrStand();
  void destinationAndArrival();
  void waitAtPatrolPoint();
  void sightAndHunt();
  void startHunt();
  void losingSight();
  void search();
  void endSearch();
  void doorProbe();
  void doorRule(engine::SceneObject& door);
  void freeDoorProbe();
  void closedDoor(engine::SceneObject& door, std::string_view openClip);
  void lockedDoor(engine::SceneObject& door, bool opens);
  static bool isDoorTag(const std::string& tag);
  void timeAtDoor(const engine::SceneObject& door);
  void barredDoor();
  void wardrobe(engine::SceneObject& door);
  void hold();
  void resume();
  void giveUp(bool ignoreLocked);
  void playOn(engine::SceneObject& door, std::string_view clip) const;
  /// Plays an open clip on a door she opens and tells the journal, once per opening.
  void openDoor(engine::SceneObject& door, std::string_view clip);
  void postDoor(std::string_view what, const engine::SceneObject& door);
  void groundProbe();
  bool catchByReach();
  void hidingHearingDecisions();
  bool checkHidingPlace();
  void checkUnderBed();
  void lookUnderBed();
  void checkCoffin(const bool& stillHiding);
  void hearing();
  void seenHiding();
  void turnToClosePlayer();
  void saunaTimers();
  void heatSauna();
  void coolSauna();
  void saunaDoorGivesWay();
  void layRagdoll(const engine::Template* ragdoll, const std::array<engine::SceneObject*, 4>& texts);
  void plainCatch();
  engine::Sequence coffinCatch(const engine::Ref<engine::Transform>& out, const engine::Ref<engine::SceneObject>& head,
                               const engine::Ref<engine::SceneObject>& lid, float lidAngle, std::string_view where);
  engine::Sequence openCatch();
  bool strike(std::string_view where);
  void standUpPlayer() const;
  void takePlayer(std::string_view where) const;
  void bloodOverlay() const;
  void knockedDown(std::string_view by) const;
  Mode decideMode() const;
  void settleMode(Mode mode);

  Mode mode_ = Mode::Off;
  std::string modeTarget_;  // her target's name when a patrol or wait was decided
  std::string postedMode_;  // the mode name last journaled
  const engine::SceneObject* timedDoor_ = nullptr;  // the door the door timer counts; compared, never read
};

}  // namespace brekka
