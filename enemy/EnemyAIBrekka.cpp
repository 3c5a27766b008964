// Brekka's brain. The physics step is a fixed list of steps, one helper per step or group of
// steps, called in order from fixedUpdate. Every rule reads and writes the public flags, which
// other components change between steps; a reference the scene leaves unset makes the rules that
// need it do nothing, so a half-built house still runs.

#include "enemy/EnemyAIBrekka.h"
#include "game/PreferenceKeys.h"

#include <array>
#include <cmath>
#include <string>

#include "audio/BrekkaFootstep.h"
#include "audio/BrekkaSounds.h"
#include "audio/ChaseMusicFaders.h"
#include "audio/soundEffects.h"
#include "day_cycle/BrekkaGoneText.h"
#include "day_cycle/furnitureControlls.h"
#include "day_cycle/playerCaught.h"
#include "day_cycle/playerCaughtUnderBed.h"
#include "day_cycle/playerDead.h"
#include "doors/OpenCloseDoors.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "game/ObjectNames.h"
#include "game/Tags.h"
#include "player/bedEyes.h"
#include "player/playerCrawl.h"
#include "player/playerInBeartrap.h"
#include "player/soundEffectsBeds.h"

namespace brekka {
namespace {

constexpr float kPatrolSpeed = 1.2f;      // agent speed while patrolling
constexpr float kPatrolClipSpeed = 0.9f;  // "Walk" clip speed while patrolling
constexpr float kChaseStoppingDistance = 2.0f;
constexpr float kArrivalDistance = 5.0f;
constexpr float kWaitAtPoint = 10.0f;
constexpr float kLoseSight = 6.0f;
constexpr float kSearchTime = 8.0f;
constexpr float kHidingCheck = 3.0f;
constexpr float kHidingCheckReach = 4.0f;
constexpr float kWatchdog = 80.0f;
constexpr float kTeddyGlow = 7.0f;
constexpr float kDoorProbeLength = 3.0f;
constexpr float kGroundProbeLength = 5.0f;
constexpr float kStairsReach = 4.5f;
constexpr float kFloorReach = 4.0f;
constexpr float kFaceDistance = 4.0f;
constexpr float kLeaveDistance = 6.0f;
constexpr glm::vec4 kEyesRed{0.226415f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kEyesGrey{0.588235f, 0.588235f, 0.588235f, 1.0f};
constexpr float kCoffinLidOpen = -153.846f;   // house coffin lid, degrees about x
constexpr float kCoffinLidOpenBY = 165.669f;  // backyard coffin lid, degrees about x
constexpr float kHitSoundDelay = 0.6f;        // strike to hit sound, seconds
constexpr float kBloodDelay = 0.3f;           // hit sound to blood overlay, seconds
constexpr float kRagdollDelay = 3.0f;         // arrow or heat to ragdoll, seconds
constexpr float kSaunaDoorSeconds = 20.0f;
constexpr float kSaunaReleaseSeconds = 30.0f;

// The sixteen patrol points; a pick p of 1..32 selects kNavPoints[ceil(p / 2) - 1].
constexpr std::array<engine::Ref<engine::Transform> EnemyAIBrekka::*, 16> kNavPoints{
    &EnemyAIBrekka::nav1,  &EnemyAIBrekka::nav2,  &EnemyAIBrekka::nav3,  &EnemyAIBrekka::nav4,
    &EnemyAIBrekka::nav5,  &EnemyAIBrekka::nav6,  &EnemyAIBrekka::nav7,  &EnemyAIBrekka::nav8,
    &EnemyAIBrekka::nav9,  &EnemyAIBrekka::nav10, &EnemyAIBrekka::nav11, &EnemyAIBrekka::nav12,
    &EnemyAIBrekka::nav13, &EnemyAIBrekka::nav14, &EnemyAIBrekka::nav15, &EnemyAIBrekka::nav16};

// Chase pace by "DiffData": agent speed and "Walk" clip speed. 4 keeps the normal pace and 5
// the extreme one, as the options never write them but old stores may hold them.
struct ChasePace {
  float agentSpeed;
  float clipSpeed;
};
constexpr std::array<ChasePace, 6> kChasePace{
    {{4.3f, 2.0f}, {3.0f, 1.5f}, {5.0f, 2.7f}, {7.0f, 3.3f}, {4.3f, 2.0f}, {7.0f, 3.3f}}};

std::string navName(int index) { return "Nav" + std::to_string(index); }

// The pick's patrol point number, 1..16.
int navIndex(int pick) { return (pick + 1) / 2; }

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void EnemyAIBrekka::registerType(engine::ComponentRegistry& registry) {
  auto type = registry.add<EnemyAIBrekka>();
  type.field("GameIsDone", &EnemyAIBrekka::GameIsDone)
      .field("brekkaEye", &EnemyAIBrekka::brekkaEye)
      .field("target", &EnemyAIBrekka::target).optional()
      .field("bedtargetTemp1", &EnemyAIBrekka::bedtargetTemp1)
      .field("bedtargetTemp2", &EnemyAIBrekka::bedtargetTemp2)
      .field("bedtargetTemp3", &EnemyAIBrekka::bedtargetTemp3)
      .field("coffintargetTemp4", &EnemyAIBrekka::coffintargetTemp4)
      .field("coffintargetTempBY", &EnemyAIBrekka::coffintargetTempBY)
      .field("cartargetTemp", &EnemyAIBrekka::cartargetTemp)
      .field("bedCam1", &EnemyAIBrekka::bedCam1)
      .field("bedCam2", &EnemyAIBrekka::bedCam2)
      .field("bedCam3", &EnemyAIBrekka::bedCam3)
      .field("coffinHead1", &EnemyAIBrekka::coffinHead1)
      .field("coffinHead2", &EnemyAIBrekka::coffinHead2)
      .field("hidingUnderBed1", &EnemyAIBrekka::hidingUnderBed1)
      .field("hidingUnderBed2", &EnemyAIBrekka::hidingUnderBed2)
      .field("hidingUnderBed3", &EnemyAIBrekka::hidingUnderBed3)
      .field("hidingInCoffin4", &EnemyAIBrekka::hidingInCoffin4)
      .field("hidingInCoffinBY", &EnemyAIBrekka::hidingInCoffinBY)
      .field("hidingInCar", &EnemyAIBrekka::hidingInCar)
      .field("playerHiding", &EnemyAIBrekka::playerHiding)
      .field("playerInHole", &EnemyAIBrekka::playerInHole)
      .field("brekkaInBastu", &EnemyAIBrekka::brekkaInBastu)
      .field("bastuswitchOn", &EnemyAIBrekka::bastuswitchOn)
      .field("bastuBomNere", &EnemyAIBrekka::bastuBomNere)
      .field("bastuTimeOff", &EnemyAIBrekka::bastuTimeOff)
      .field("bastuTimer", &EnemyAIBrekka::bastuTimer)
      .field("bastuDoorTimer", &EnemyAIBrekka::bastuDoorTimer)
      .field("bastuDoor", &EnemyAIBrekka::bastuDoor)
      .field("bastuDoorCarv", &EnemyAIBrekka::bastuDoorCarv)
      .field("bastuBom", &EnemyAIBrekka::bastuBom)
      .field("StartbastuSafeTimer", &EnemyAIBrekka::StartbastuSafeTimer)
      .field("bastuSafeTimer", &EnemyAIBrekka::bastuSafeTimer)
      .field("player", &EnemyAIBrekka::player).optional()
      .field("Player", &EnemyAIBrekka::Player)
      .field("playerPos", &EnemyAIBrekka::playerPos).optional()
      .field("navComponent", &EnemyAIBrekka::navComponent).optional()
      .field("number", &EnemyAIBrekka::number)
      .field("speed", &EnemyAIBrekka::speed)
      .field("nav1", &EnemyAIBrekka::nav1).optional()
      .field("nav2", &EnemyAIBrekka::nav2).optional()
      .field("nav3", &EnemyAIBrekka::nav3).optional()
      .field("nav4", &EnemyAIBrekka::nav4).optional()
      .field("nav5", &EnemyAIBrekka::nav5).optional()
      .field("nav6", &EnemyAIBrekka::nav6).optional()
      .field("nav7", &EnemyAIBrekka::nav7).optional()
      .field("nav8", &EnemyAIBrekka::nav8).optional()
      .field("nav9", &EnemyAIBrekka::nav9).optional()
      .field("nav10", &EnemyAIBrekka::nav10).optional()
      .field("nav11", &EnemyAIBrekka::nav11).optional()
      .field("nav12", &EnemyAIBrekka::nav12).optional()
      .field("nav13", &EnemyAIBrekka::nav13).optional()
      .field("nav14", &EnemyAIBrekka::nav14).optional()
      .field("nav15", &EnemyAIBrekka::nav15).optional()
      .field("nav16", &EnemyAIBrekka::nav16).optional()
      .field("seePlayer", &EnemyAIBrekka::seePlayer)
      .field("seePlayerTimer", &EnemyAIBrekka::seePlayerTimer)
      .field("waypointStop", &EnemyAIBrekka::waypointStop)
      .field("waypointStart", &EnemyAIBrekka::waypointStart)
      .field("distanceWaypoint", &EnemyAIBrekka::distanceWaypoint)
      .field("distance", &EnemyAIBrekka::distance)
      .field("attackDistance", &EnemyAIBrekka::attackDistance)
      .field("timer", &EnemyAIBrekka::timer)
      .field("timerSee", &EnemyAIBrekka::timerSee)
      .field("timerSearch", &EnemyAIBrekka::timerSearch)
      .field("timerBed", &EnemyAIBrekka::timerBed)
      .field("safeTimer", &EnemyAIBrekka::safeTimer)
      .field("resetSafeTimer", &EnemyAIBrekka::resetSafeTimer)
      .field("startTimerSearch", &EnemyAIBrekka::startTimerSearch)
      .field("BrekkaSearching", &EnemyAIBrekka::BrekkaSearching)
      .field("attackingPlayer", &EnemyAIBrekka::attackingPlayer)
      .field("huntPlayer", &EnemyAIBrekka::huntPlayer)
      .field("brekkaIsFollow", &EnemyAIBrekka::brekkaIsFollow)
      .field("animationHolder", &EnemyAIBrekka::animationHolder)
      .field("stopWalk", &EnemyAIBrekka::stopWalk)
      .field("brekkaHearObject", &EnemyAIBrekka::brekkaHearObject)
      .field("playerHidingUnderBed", &EnemyAIBrekka::playerHidingUnderBed)
      .field("playerHidingInCoffin", &EnemyAIBrekka::playerHidingInCoffin)
      .field("playerHidingInCoffinBackyard", &EnemyAIBrekka::playerHidingInCoffinBackyard)
      .field("playerHidingInCar", &EnemyAIBrekka::playerHidingInCar)
      .field("brekkaLookUnderBed", &EnemyAIBrekka::brekkaLookUnderBed)
      .field("allBedButtons", &EnemyAIBrekka::allBedButtons)
      .field("playerGetCaught", &EnemyAIBrekka::playerGetCaught)
      .field("playerFallDeath", &EnemyAIBrekka::playerFallDeath)
      .field("dontHitPlayer", &EnemyAIBrekka::dontHitPlayer)
      .field("doorRay", &EnemyAIBrekka::doorRay)
      .field("checkGround", &EnemyAIBrekka::checkGround)
      .field("seeClosedDoorTimer", &EnemyAIBrekka::seeClosedDoorTimer)
      .field("brekkaSeeDoor", &EnemyAIBrekka::brekkaSeeDoor)
      .field("brekkaSeeLockedDoor", &EnemyAIBrekka::brekkaSeeLockedDoor)
      .field("stopSeeLockedDoor", &EnemyAIBrekka::stopSeeLockedDoor)
      .field("gameController", &EnemyAIBrekka::gameController)
      .field("playerCaughtLastTime", &EnemyAIBrekka::playerCaughtLastTime)
      .field("playerHukaKnapp", &EnemyAIBrekka::playerHukaKnapp)
      .field("playerHukaKnappParent", &EnemyAIBrekka::playerHukaKnappParent)
      .field("optionButton", &EnemyAIBrekka::optionButton)
      .field("PlayerCoffinPos", &EnemyAIBrekka::PlayerCoffinPos)
      .field("PlayerCoffinBYPos", &EnemyAIBrekka::PlayerCoffinBYPos)
      .field("coffinLock", &EnemyAIBrekka::coffinLock)
      .field("coffinLockBY", &EnemyAIBrekka::coffinLockBY)
      .field("bearTrap", &EnemyAIBrekka::bearTrap)
      .field("bearTrapOrganic", &EnemyAIBrekka::bearTrapOrganic)
      .field("bearTrapSP", &EnemyAIBrekka::bearTrapSP)
      .field("droppingBeartrap", &EnemyAIBrekka::droppingBeartrap)
      .field("soundPlaying", &EnemyAIBrekka::soundPlaying)
      .field("soundHolder1", &EnemyAIBrekka::soundHolder1)
      .field("soundHolder2", &EnemyAIBrekka::soundHolder2)
      .field("soundHolder3", &EnemyAIBrekka::soundHolder3)
      .field("playerSounds", &EnemyAIBrekka::playerSounds)
      .field("brekkaSounds", &EnemyAIBrekka::brekkaSounds)
      .field("NPoints", &EnemyAIBrekka::NPoints).optional()
      .field("seeStairs", &EnemyAIBrekka::seeStairs)
      .field("hitByArrow", &EnemyAIBrekka::hitByArrow)
      .field("hitByGun", &EnemyAIBrekka::hitByGun)
      .field("bastuKilled", &EnemyAIBrekka::bastuKilled)
      .field("ragdollSpawn", &EnemyAIBrekka::ragdollSpawn)
      .field("brekkaRagdoll", &EnemyAIBrekka::brekkaRagdoll)
      .field("brekkaForceRagdoll", &EnemyAIBrekka::brekkaForceRagdoll)
      .field("brekkaDisaper", &EnemyAIBrekka::brekkaDisaper)
      .field("brekkaGoneNormalText1", &EnemyAIBrekka::brekkaGoneNormalText1)
      .field("brekkaGoneEasyText1", &EnemyAIBrekka::brekkaGoneEasyText1)
      .field("brekkaGoneHardText1", &EnemyAIBrekka::brekkaGoneHardText1)
      .field("brekkaGoneExtremeText1", &EnemyAIBrekka::brekkaGoneExtremeText1)
      .field("brekkaGoneEasyShotText", &EnemyAIBrekka::brekkaGoneEasyShotText)
      .field("brekkaGoneNormalShotText", &EnemyAIBrekka::brekkaGoneNormalShotText)
      .field("brekkaGoneHardShotText", &EnemyAIBrekka::brekkaGoneHardShotText)
      .field("brekkaGoneExtremeShotText", &EnemyAIBrekka::brekkaGoneExtremeShotText)
      .field("brekkasVarSpeed", &EnemyAIBrekka::brekkasVarSpeed)
      .field("brekkasAnimSpeed", &EnemyAIBrekka::brekkasAnimSpeed)
      .field("playerInPrison", &EnemyAIBrekka::playerInPrison)
      .field("prisondoorClosed", &EnemyAIBrekka::prisondoorClosed)
      .field("playerNearBrekka", &EnemyAIBrekka::playerNearBrekka)
      .field("BrekkaGonnaSmack", &EnemyAIBrekka::BrekkaGonnaSmack)
      .field("playerHaveTeddy", &EnemyAIBrekka::playerHaveTeddy)
      .field("spiderIsDead", &EnemyAIBrekka::spiderIsDead)
      .field("playerStartCar", &EnemyAIBrekka::playerStartCar)
      .field("brekkaEyeColorTimerOn", &EnemyAIBrekka::brekkaEyeColorTimerOn)
      .field("brekkaEyeColorTimer", &EnemyAIBrekka::brekkaEyeColorTimer)
      .field("brekkaEyeColor", &EnemyAIBrekka::brekkaEyeColor)
      .field("teddyMusicHolder", &EnemyAIBrekka::teddyMusicHolder)
      .field("BrekkaHuntMusicHolder", &EnemyAIBrekka::BrekkaHuntMusicHolder)
      .field("hitByCar", &EnemyAIBrekka::hitByCar)
      .field("freeze", &EnemyAIBrekka::freeze)
      .field("brekkaStandBesideCar", &EnemyAIBrekka::brekkaStandBesideCar)
      .field("hitByPepperStart", &EnemyAIBrekka::hitByPepperStart)
      .field("brekkaPepperReact", &EnemyAIBrekka::brekkaPepperReact)
      .field("hitByPepper", &EnemyAIBrekka::hitByPepper)
      .check([](const EnemyAIBrekka& b, engine::FieldChecks& checks) {
        if (!(b.speed >= 0.0f) || !std::isfinite(b.speed)) {
          checks.fail("speed", "a turn rate of 0 or more radians per second");
        }
        if (!(b.attackDistance >= 0.0f) || !std::isfinite(b.attackDistance)) {
          checks.fail("attackDistance", "a reach of 0 or more metres");
        }
      });
  type.looksUpObject("Player").looksUpObject("Main Camera");
  for (int i = 1; i <= 16; ++i) type.looksUpObject(navName(i));
  // The current noise marker is a copy of the template "TempNavObjects".
  type.looksUpObject(std::string(kNoiseMarkerName)).looksUpTag(std::string(kNoiseMarkerTag));
  for (const char* clip : {"Walk", "idle", "Look", "lookBed", "arrowHit", "Hit", "InnerdoorOpen", "InnerdoorLocked",
                           "SmallDoorOpen", "Garde1Open"}) {
    type.playsClip(clip);
  }
}

bool EnemyAIBrekka::moving() const { return navComponent && navComponent->velocity() != glm::vec3(0.0f); }

engine::ClipPlayer* EnemyAIBrekka::clips() const {
  return animationHolder ? animationHolder->getComponent<engine::ClipPlayer>() : nullptr;
}

void EnemyAIBrekka::crossFade(std::string_view clip) const {
  if (engine::ClipPlayer* player = clips()) player->crossFade(clip, kCrossFade);
}

void EnemyAIBrekka::walkClipSpeed(float clipSpeed) const {
  if (engine::ClipPlayer* player = clips()) player->setSpeed("Walk", clipSpeed);
}

void EnemyAIBrekka::setAgentSpeed(float agentSpeed) const {
  if (navComponent) navComponent->speed = agentSpeed;
}

void EnemyAIBrekka::setStoppingDistance(float metres) const {
  if (navComponent) navComponent->stoppingDistance = metres;
}

void EnemyAIBrekka::walkOrIdle() const { crossFade(moving() ? "Walk" : "idle"); }

bool EnemyAIBrekka::nightmareMusic() const { return engine().preferences().getInt("NightMareOnOff", 0) == 1; }

fadeUpDownBrekkaHunt* EnemyAIBrekka::huntMusic() const {
  return BrekkaHuntMusicHolder ? BrekkaHuntMusicHolder->getComponent<fadeUpDownBrekkaHunt>() : nullptr;
}

fadeUpDownTeddyMusic* EnemyAIBrekka::teddyMusic() const {
  return teddyMusicHolder ? teddyMusicHolder->getComponent<fadeUpDownTeddyMusic>() : nullptr;
}

BrekkaFootstep* EnemyAIBrekka::footstep() const {
  return animationHolder ? animationHolder->getComponent<BrekkaFootstep>() : nullptr;
}

void EnemyAIBrekka::setHuntMusic(bool on) const {
  if (!nightmareMusic()) return;
  if (fadeUpDownBrekkaHunt* music = huntMusic()) music->startFade = on;
}

engine::Transform* EnemyAIBrekka::patrolPoint(int pick) const {
  int index = navIndex(pick);
  if (index < 1 || index > 16) return nullptr;
  return this->*kNavPoints[index - 1];
}

void EnemyAIBrekka::pickNewPatrolPoint() {
  number = static_cast<float>(random().range(1, 33));
  newNav();
}

// Turns are about the vertical axis only, so she stays upright even when the goal is a camera
// above her head.
void EnemyAIBrekka::turnToward(glm::vec3 goal) {
  glm::vec3 toGoal = flat(goal - transform().position());
  glm::vec3 ahead = flat(transform().forward());
  if (toGoal == glm::vec3(0.0f) || ahead == glm::vec3(0.0f)) return;
  float step = speed * time().deltaTime();
  transform().setRotation(engine::lookRotation(engine::rotateTowards(ahead, toGoal, step, 0.0f)));
}

void EnemyAIBrekka::faceAt(glm::vec3 point) {
  glm::vec3 toPoint = flat(point - transform().position());
  if (toPoint != glm::vec3(0.0f)) transform().setRotation(engine::lookRotation(toPoint));
}

std::optional<engine::RaycastHit> EnemyAIBrekka::probe(const engine::SceneObject& origin, glm::vec3 direction,
                                                       float length) const {
  auto* physics = engine().system<engine::PhysicsWorld>();
  if (!physics) return std::nullopt;
  // Probes look for doors and floors: trigger volumes are not in their way.
  return physics->raycast(origin.transform().position(), direction, length, engine::kAllLayers,
                          engine::QueryTriggers::Ignore);
}

void EnemyAIBrekka::start() {
  BrekkaGonnaSmack = playerInPrison = bastuKilled = hitByArrow = hitByGun = false;
  number = static_cast<float>(random().range(1, 33));
  std::string missing;
  auto lookUp = [&](const std::string& name) -> engine::Transform* {
    engine::SceneObject* found = scene().find(name);
    if (!found) missing += (missing.empty() ? "\"" : ", \"") + name + "\"";
    return found ? &found->transform() : nullptr;
  };
  navComponent = object().getComponent<engine::NavAgent>();
  player = lookUp("Player");
  playerPos = lookUp("Main Camera");
  for (int i = 0; i < 16; ++i) this->*kNavPoints[i] = lookUp(navName(i + 1));
  // "Nav" + ceil(number / 2), found once with the others.
  target = patrolPoint(static_cast<int>(number));
  if (!navComponent) missing += std::string(missing.empty() ? "" : ", ") + "a NavAgent on her own object";
  if (!missing.empty()) {
    engine::logLine("enemy", engine::describe(*this) + " finds no " + missing +
                                 "; the rules that need them do nothing");
  }
  setAgentSpeed(kPatrolSpeed);
  setChasePace();
}

void EnemyAIBrekka::setChasePace() {
  int level = engine().preferences().getInt(kDifficultyKey, 0);
  if (level < 0 || level >= static_cast<int>(kChasePace.size())) return;
  brekkasVarSpeed = kChasePace[level].agentSpeed;
  brekkasAnimSpeed = kChasePace[level].clipSpeed;
}

void EnemyAIBrekka::awake() {
  if (!enabled()) settleMode(Mode::Off);
}

void EnemyAIBrekka::onDisable() {
  if (!enabled()) settleMode(Mode::Off);
}

void EnemyAIBrekka::fixedUpdate() {
  teddyGlow();
  measures();
  if (!caughtStop()) {
    defaultTarget();
    watchdog();
    knockDownEntry();
    walkOrStand();
    destinationAndArrival();
    waitAtPatrolPoint();
    sightAndHunt();
    losingSight();
    search();
    doorProbe();
    groundProbe();
    if (!catchByReach()) hidingHearingDecisions();
  }
  turnToClosePlayer();
  saunaTimers();
  settleMode(decideMode());
}

// The step's last decision: what she does now, by the state the steps and the components that
// write her flags left, the most pressing first.
EnemyAIBrekka::Mode EnemyAIBrekka::decideMode() const {
  if (hitByArrow) return Mode::DownArrow;
  if (hitByGun) return Mode::DownShotgun;
  if (bastuKilled) return Mode::DownSauna;
  if (attackingPlayer) return Mode::Catch;
  if (playerGetCaught) return Mode::Stopped;
  if (brekkaLookUnderBed) return Mode::LookUnderBed;
  if (brekkaIsFollow) return Mode::Chase;
  if (BrekkaSearching) return Mode::Search;
  if (brekkaHearObject) return Mode::Investigate;
  if (droppingBeartrap) return Mode::Trap;
  if (brekkaSeeLockedDoor) return Mode::LockedDoor;
  if (brekkaSeeDoor) return Mode::Door;
  // waypointStop outlasts a search and a return after a knock-down, where she walks on: she
  // waits only where she stands at her target.
  const bool atTarget = target && glm::distance(transform().position(), target->position()) < kArrivalDistance;
  if (waypointStop && atTarget) return Mode::Wait;
  return Mode::Patrol;
}

void EnemyAIBrekka::settleMode(Mode mode) {
  mode_ = mode;
  const bool named = mode == Mode::Patrol || mode == Mode::Wait;
  modeTarget_ = named && target ? target->object().name() : "";
  std::string name = modeName();
  if (name == postedMode_) return;
  postedMode_ = std::move(name);
  engine().journal().post("brekka mode " + postedMode_);
}

std::string EnemyAIBrekka::modeName() const {
  const std::string target = modeTarget_.empty() ? "" : " " + modeTarget_;
  switch (mode_) {
    case Mode::Off: return "off";
    case Mode::Patrol: return "patrol" + target;
    case Mode::Wait: return "wait" + target;
    case Mode::Investigate: return "investigate";
    case Mode::Search: return "search";
    case Mode::Chase: return "chase";
    case Mode::Door: return "door";
    case Mode::LockedDoor: return "locked-door";
    case Mode::Trap: return "trap";
    case Mode::LookUnderBed: return "look-under-bed";
    case Mode::Catch: return "catch";
    case Mode::Stopped: return "stopped";
    case Mode::DownArrow: return "down arrow";
    case Mode::DownShotgun: return "down shotgun";
    case Mode::DownSauna: return "down sauna";
  }
  return "";
}

// Step 1: red eyes and the teddy music while the teddy is carried, grey again 7 s after.
void EnemyAIBrekka::teddyGlow() {
  engine::Renderer* eyes = brekkaEyeColor ? brekkaEyeColor->getComponent<engine::Renderer>() : nullptr;
  if (playerHaveTeddy) {
    if (eyes) eyes->material().color = kEyesRed;
    brekkaEyeColorTimer = 0.0f;
    brekkaEyeColorTimerOn = true;
    if (fadeUpDownTeddyMusic* music = teddyMusic()) music->startFade = true;
  } else if (brekkaEyeColorTimerOn) {
    brekkaEyeColorTimer += time().deltaTime();
    if (brekkaEyeColorTimer > kTeddyGlow) {
      brekkaEyeColorTimer = 0.0f;
      brekkaEyeColorTimerOn = false;
      if (eyes) eyes->material().color = kEyesGrey;
      if (fadeUpDownTeddyMusic* music = teddyMusic()) music->startFade = false;
    }
  }
}

// Step 2: upright, and the two distances the rules compare.
void EnemyAIBrekka::measures() {
  if (down()) return;
  glm::quat rotation = transform().rotation();
  rotation.x = 0.0f;
  // setRotation normalises what is left; a pure half turn about x has nothing left to keep.
  if (glm::length(rotation) > 1e-6f) transform().setRotation(rotation);
  if (target) distanceWaypoint = glm::distance(transform().position(), target->position());
  if (brekkaEye && playerPos) distance = glm::distance(brekkaEye->position(), playerPos->position());
}

// Step 3: a caught or dead player stops the brain down to step 17.
bool EnemyAIBrekka::caughtStop() {
  if (!playerGetCaught) return false;
  if (playerFallDeath) {
    setAgentSpeed(0.0f);
    crossFade("idle");
  }
  return true;
}

// Step 4.
void EnemyAIBrekka::defaultTarget() {
  if (!down() && !target) target = nav1;
}

// Step 5: without a fresh goal for 80 s she drops the noise and patrols again.
void EnemyAIBrekka::watchdog() {
  if (brekkaIsFollow || brekkaLookUnderBed || down()) return;
  safeTimer += time().deltaTime();
  if (safeTimer < kWatchdog) return;
  safeTimer = 0.0f;
  if (target && target->object().name() == "Player") return;
  brekkaHearObject = false;
  pickNewPatrolPoint();
}

// Step 6: the first step after an arrow or shotgun hit starts her knock-down, once.
void EnemyAIBrekka::knockDownEntry() {
  if (!hitByArrow && !hitByGun) return;
  if (fadeUpDownBrekkaHunt* music = huntMusic()) music->brekkaDead = true;
  if (ragdollSpawn) return;
  ragdollSpawn = true;
  setAgentSpeed(0.0f);
  if (hitByArrow) {
    knockedDown("arrow");
    // Trigger volumes that look for the tag "brekka" ignore her from now on.
    object().setTag(std::string(engine::SceneObject::kUntagged));
    crossFade("arrowHit");
    if (engine::ClipPlayer* player = clips()) player->setSpeed("arrowHit", 0.8f);
    startSequence(brekkaHitByArrow());
  } else {
    knockedDown("shotgun");
    brekkaHitByGun();
  }
  huntPlayer = false;
}

// Step 7: the walk clip while she moves, a standing clip once per stop.
void EnemyAIBrekka::walkOrStand() {
  if (down() || brekkaLookUnderBed) return;
  if (moving()) {
    stopWalk = false;
    if (!brekkaIsFollow) {
      if (brekkaSeeDoor || brekkaSeeLockedDoor || droppingBeartrap) return;
      crossFade("Walk");
      walkClipSpeed(kPatrolClipSpeed);
      setAgentSpeed(kPatrolSpeed);
    } else if (seePlayer) {
      crossFade("Walk");
      walkClipSpeed(brekkasAnimSpeed);
      setStoppingDistance(kChaseStoppingDistance);
    }
  } else if (!stopWalk) {
    stopWalk = true;
    if (!attackingPlayer && !huntPlayer) crossFade(brekkaHearObject ? "Look" : "idle");
  }
}

// Step 8: the agent walks to `target`; within 5 units of a patrol point or noise marker she
// has arrived, and at a marker the search starts.
void EnemyAIBrekka::destinationAndArrival() {
  if (!target || brekkaLookUnderBed || down()) return;
  if (navComponent) navComponent->setDestination(target->position());
  if (seePlayer || brekkaIsFollow || BrekkaSearching) return;
  if (!prisondoorClosed && distanceWaypoint >= kArrivalDistance) {
    if (!waypointStop) waypointStart = true;
    return;
  }
  if (!waypointStart || waypointStop) return;
  waypointStop = true;
  waypointStart = false;
  timer = 0.0f;
  if (target->object().name() == kNoiseMarkerName) {
    startTimerSearch = BrekkaSearching = true;
    startSequence(cleaning());
  }
}

// Step 9: 10 s at a patrol point, then the next one.
void EnemyAIBrekka::waitAtPatrolPoint() {
  if (!waypointStop || down() || startTimerSearch) return;
  timer += time().deltaTime();
  if (timer < kWaitAtPoint || brekkaLookUnderBed) return;
  waypointStop = false;
  waypointStart = true;
  timer = 0.0f;
  if (!brekkaIsFollow) pickNewPatrolPoint();
}

// Step 10: sight, the teddy and the car start the hunt; the lost-sight timer runs without sight.
void EnemyAIBrekka::sightAndHunt() {
  bool free = !brekkaLookUnderBed && !down();
  if (seePlayer || playerHaveTeddy || playerStartCar) {
    if (free) {
      brekkaHearObject = false;
      timerSee = safeTimer = 0.0f;
      if (!seePlayer && !playerHaveTeddy) seePlayer = true;  // the car start counts as sight
      startHunt();
    }
  }
  if (!brekkaIsFollow || down()) return;
  if (seePlayer) {
    seePlayerTimer = false;
    timerSee = safeTimer = 0.0f;
  } else {
    seePlayerTimer = true;
  }
}

void EnemyAIBrekka::startHunt() {
  if (!huntPlayer) {
    huntPlayer = true;
    setHuntMusic(true);
  }
  if (!brekkaIsFollow) {
    brekkaIsFollow = true;
    followPlayer();
  }
}

// Step 11: 6 s without sight end the hunt and start a search where she stands.
void EnemyAIBrekka::losingSight() {
  if (!seePlayerTimer || down()) return;
  timerSee += time().deltaTime();
  if (timerSee < kLoseSight) return;
  seePlayerTimer = huntPlayer = brekkaIsFollow = false;
  setHuntMusic(false);
  timerSee = safeTimer = 0.0f;
  startTimerSearch = BrekkaSearching = true;
}

// Step 12: she stands and looks around for 8 s.
void EnemyAIBrekka::search() {
  if (!startTimerSearch || brekkaLookUnderBed || down()) return;
  if (BrekkaSearching) {
    setAgentSpeed(0.0f);
    if (!moving()) crossFade("Look");
  }
  timerSearch += time().deltaTime();
  if (timerSearch >= kSearchTime) endSearch();
}

void EnemyAIBrekka::endSearch() {
  walkOrIdle();
  walkClipSpeed(kPatrolClipSpeed);
  brekkaHearObject = false;
  if (brekkaIsFollow) return;  // while following, the search does not end
  startTimerSearch = BrekkaSearching = false;
  timerSearch = 0.0f;
  if (!atDoor()) setAgentSpeed(kPatrolSpeed);
  pickNewPatrolPoint();
  startSequence(dropBearTrap());
  BrekkaSounds* voice = brekkaSounds ? brekkaSounds->getComponent<BrekkaSounds>() : nullptr;
  if (!voice) return;
  if (playerInPrison && prisondoorClosed)
    voice->brekkaSkrattar();
  else
    voice->startBrekkaSound();
}

void EnemyAIBrekka::doorProbe() {
  if (!doorRay) return;
  std::optional<engine::RaycastHit> hit = probe(*doorRay, doorRay->transform().forward(), kDoorProbeLength);
  if (!hit) {
    freeDoorProbe();
    return;
  }
  if (!down()) doorRule(*hit->object);
}

// The hit object's tag picks the rule; a tag not listed changes nothing.
void EnemyAIBrekka::doorRule(engine::SceneObject& door) {
  const std::string& tag = door.tag();
  if (isDoorTag(tag)) timeAtDoor(door);
  if (tag == "innerdoorClosed")
    closedDoor(door, "InnerdoorOpen");
  else if (tag == "innerdoorLocked" && !stopSeeLockedDoor)
    lockedDoor(door, true);
  else if (tag == "steeldoorLocked" && !stopSeeLockedDoor)
    lockedDoor(door, false);
  else if (tag == "bastudoorLocked" && !stopSeeLockedDoor)
    barredDoor();
  else if (tag == "smalldoorClosed")
    closedDoor(door, "SmallDoorOpen");
  else if (tag == "garde1Closed")
    wardrobe(door);
  else if (tag == engine::SceneObject::kUntagged)
    freeDoorProbe();
}

bool EnemyAIBrekka::isDoorTag(const std::string& tag) {
  return tag == "innerdoorClosed" || tag == "innerdoorLocked" || tag == "steeldoorLocked" ||
         tag == "bastudoorLocked" || tag == "smalldoorClosed" || tag == "garde1Closed";
}

// The door timer counts the time at one door: a door met anew starts it from 0, so a locked
// door she opened at 4 s does not open the next one the moment she meets it.
void EnemyAIBrekka::timeAtDoor(const engine::SceneObject& door) {
  if (&door == timedDoor_) return;
  timedDoor_ = &door;
  seeClosedDoorTimer = 0.0f;
}

void EnemyAIBrekka::freeDoorProbe() {
  brekkaSeeDoor = brekkaSeeLockedDoor = stopSeeLockedDoor = false;
  if (!down() && moving()) crossFade("Walk");
}

// A closed door: she waits 2 s and opens it.
void EnemyAIBrekka::closedDoor(engine::SceneObject& door, std::string_view openClip) {
  brekkaSeeDoor = true;
  hold();
  seeClosedDoorTimer += time().deltaTime();
  if (seeClosedDoorTimer < 2.0f) return;
  openDoor(door, openClip);
  resume();
  seeClosedDoorTimer = 0.0f;
}

// A locked inner or steel door: rattle for 2 s, from 4 s walk on (an inner door is opened),
// give up at 10 s and ignore locked doors until the probe is free.
void EnemyAIBrekka::lockedDoor(engine::SceneObject& door, bool opens) {
  brekkaSeeLockedDoor = true;
  seeClosedDoorTimer += time().deltaTime();
  hold();
  if (!moving()) setAgentSpeed(0.0f);
  if (seeClosedDoorTimer <= time().deltaTime()) postDoor("brekka rattles door ", door);
  if (seeClosedDoorTimer <= 2.0f) playOn(door, "InnerdoorLocked");
  if (seeClosedDoorTimer >= 4.0f) {
    if (opens) openDoor(door, "InnerdoorOpen");
    resume();
  }
  if (seeClosedDoorTimer >= 10.0f) giveUp(true);
}

// The barred sauna door: she stands, walks on from 4 s and gives up every 10 s to try again.
void EnemyAIBrekka::barredDoor() {
  brekkaSeeLockedDoor = true;
  seeClosedDoorTimer += time().deltaTime();
  if (!seePlayer) {
    crossFade("idle");
    setAgentSpeed(0.0f);
  }
  if (!moving()) crossFade("idle");
  if (seeClosedDoorTimer >= 4.0f) resume();
  if (seeClosedDoorTimer >= 10.0f) giveUp(false);
}

// The wardrobe: while she follows a player who hid in it out of sight, she opens it after 2 s.
void EnemyAIBrekka::wardrobe(engine::SceneObject& door) {
  brekkaSeeDoor = true;
  if (!brekkaIsFollow) return;
  if (seePlayer) {
    seePlayerTimer = false;
    timerSee = safeTimer = 0.0f;
    return;
  }
  if (playerHiding) {
    setAgentSpeed(0.0f);
    seeClosedDoorTimer += time().deltaTime();
    if (!moving()) crossFade("idle");
    if (seeClosedDoorTimer >= 2.0f) {
      openDoor(door, "Garde1Open");
      resume();
      seeClosedDoorTimer = 0.0f;
    }
  }
  seePlayerTimer = true;
}

// She stops at the door unless she sees the player; carrying the teddy or having started the
// car keeps her going.
void EnemyAIBrekka::hold() {
  if (!seePlayer) {
    if (playerHaveTeddy || playerStartCar)
      crossFade("idle");
    else
      setAgentSpeed(0.0f);
  }
  if (!moving()) crossFade("idle");
}

void EnemyAIBrekka::resume() {
  setAgentSpeed(brekkaIsFollow ? brekkasVarSpeed : kPatrolSpeed);
  walkOrIdle();
  walkClipSpeed(brekkaIsFollow ? brekkasAnimSpeed : kPatrolClipSpeed);
}

void EnemyAIBrekka::giveUp(bool ignoreLocked) {
  if (!brekkaSeeLockedDoor) return;
  brekkaSeeLockedDoor = false;
  stopSeeLockedDoor = ignoreLocked;
  seeClosedDoorTimer = 0.0f;
  brekkaHearObject = false;
  pickNewPatrolPoint();
}

void EnemyAIBrekka::playOn(engine::SceneObject& door, std::string_view clip) const {
  if (auto* player = door.getComponent<engine::ClipPlayer>()) player->play(clip);
}

// The journal hears of an opening once, as the clip starts; the door turns "Untagged" as it
// notices the clip, which ends the rule.
void EnemyAIBrekka::openDoor(engine::SceneObject& door, std::string_view clip) {
  auto* player = door.getComponent<engine::ClipPlayer>();
  if (!player || player->isPlaying(clip)) return;
  if (player->play(clip)) postDoor("brekka opens door ", door);
}

void EnemyAIBrekka::postDoor(std::string_view what, const engine::SceneObject& door) {
  engine().journal().post(std::string(what) + std::string(doorPieceName(door)));
}

void EnemyAIBrekka::groundProbe() {
  if (!checkGround) return;
  std::optional<engine::RaycastHit> hit = probe(*checkGround, {0.0f, -1.0f, 0.0f}, kGroundProbeLength);
  if (!hit) return;
  const engine::SceneObject& ground = *hit->object;
  BrekkaFootstep* steps = footstep();
  if (ground.name() == "StairColliderC" && !seeStairs) {
    seeStairs = true;
    attackDistance = kStairsReach;
  } else if (ground.name() == "Golv" && seeStairs) {
    seeStairs = false;
    attackDistance = kFloorReach;
    if (steps) steps->walkGrus = false;
  }
  if (!steps) return;
  if (ground.compareTag(kGravelTag))
    steps->walkGrus = true;
  else if (ground.compareTag(kFloorTag))
    steps->walkGrus = false;
}

bool EnemyAIBrekka::catchByReach() {
  bool hidden = playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar;
  if (!(distance < attackDistance) || !seePlayer || brekkaLookUnderBed || hidden || down() || playerInHole) {
    return false;
  }
  if (!playerGetCaught) {
    playerGetCaught = attackingPlayer = true;
    startSequence(Playercaught());
    if (playerPos) faceAt(playerPos->position());
  }
  return true;
}

void EnemyAIBrekka::hidingHearingDecisions() {
  if (playerGetCaught || down()) return;
  if (!checkHidingPlace()) {
    bool hiding =
        playerHidingUnderBed || playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar;
    if (!hiding && brekkaIsFollow) followPlayer();
  }
  hearing();
  seenHiding();
  BrekkaDecisions();
}

// 16.1: close to the spot of the hiding place she followed the player to, she checks it.
bool EnemyAIBrekka::checkHidingPlace() {
  if (!(distanceWaypoint < kHidingCheckReach) || !brekkaIsFollow) return false;
  if (playerHidingUnderBed)
    checkUnderBed();
  else if (playerHidingInCoffin)
    checkCoffin(playerHidingInCoffin);
  else if (playerHidingInCoffinBackyard)
    checkCoffin(playerHidingInCoffinBackyard);
  else
    return false;
  return true;
}

void EnemyAIBrekka::checkUnderBed() {
  if (!brekkaLookUnderBed && moving()) crossFade("idle");
  setAgentSpeed(0.0f);
  facePlayerBed();
  if (!brekkaLookUnderBed) timerBed += time().deltaTime();
  if (timerBed >= kHidingCheck && playerHidingUnderBed) lookUnderBed();
}

void EnemyAIBrekka::lookUnderBed() {
  if (optionButton) optionButton->setActive(false);
  crossFade("lookBed");
  if (!brekkaLookUnderBed) {
    const char* bed = hidingUnderBed1 ? " 1" : hidingUnderBed2 ? " 2" : hidingUnderBed3 ? " 3" : nullptr;
    engine().journal().post(bed ? std::string("caught under bed") + bed : "caught under a bed");
  }
  brekkaLookUnderBed = true;
  timerBed = safeTimer = 0.0f;
  if (allBedButtons) allBedButtons->setActive(false);
  struct Bed {
    bool hiding;
    bool* lookAtBrekka;
    engine::SceneObject* sounds;
  };
  auto* eyes1 = bedCam1 ? bedCam1->getComponent<bedEyes>() : nullptr;
  auto* eyes2 = bedCam2 ? bedCam2->getComponent<bedEyes2>() : nullptr;
  auto* eyes3 = bedCam3 ? bedCam3->getComponent<bedEyes3>() : nullptr;
  const std::array<Bed, 3> beds{{{hidingUnderBed1, eyes1 ? &eyes1->lookAtBrekka : nullptr, soundHolder1},
                                 {hidingUnderBed2, eyes2 ? &eyes2->lookAtBrekka : nullptr, soundHolder2},
                                 {hidingUnderBed3, eyes3 ? &eyes3->lookAtBrekka : nullptr, soundHolder3}}};
  for (const Bed& bed : beds) {
    if (!bed.hiding) continue;
    if (bed.lookAtBrekka) *bed.lookAtBrekka = true;
    if (soundPlaying) continue;
    soundPlaying = true;
    if (auto* sounds = bed.sounds ? bed.sounds->getComponent<soundEffectsBeds>() : nullptr)
      sounds->playerCaught();
  }
  // The end of day resets her too, so it runs on its own component, not on hers.
  if (auto* endDay = gameController ? gameController->getComponent<playerCaughtUnderBed>() : nullptr) {
    endDay->startSequence(endDay->EndDayUnderBed());
  }
  soundPlaying = false;
}

// A coffin: 3 s in front of it and she opens it; `stillHiding` is the coffin's own flag.
void EnemyAIBrekka::checkCoffin(const bool& stillHiding) {
  setAgentSpeed(0.0f);
  facePlayerBed();
  if (moving()) crossFade("idle");
  if (!brekkaLookUnderBed) timerBed += time().deltaTime();
  if (timerBed < kHidingCheck || !stillHiding) return;
  if (optionButton) optionButton->setActive(false);
  timerBed = safeTimer = 0.0f;
  if (allBedButtons) allBedButtons->setActive(false);
  // She has the player now: without this she would catch the player a second time in the open,
  // once the caught sequence has cleared the coffin's flags.
  playerGetCaught = true;
  startSequence(Playercaught());
}

// 16.3: a noise sends her to the newest marker at chase pace.
void EnemyAIBrekka::hearing() {
  if (!brekkaHearObject || seePlayer || brekkaIsFollow) return;
  engine::SceneObject* marker = scene().find(kNoiseMarkerName);
  target = marker ? &marker->transform() : nav1.get();
  if (!atDoor()) setAgentSpeed(brekkasVarSpeed);
  walkClipSpeed(brekkasAnimSpeed);
  droppingBeartrap = false;
  if (!resetSafeTimer) {
    resetSafeTimer = true;
    safeTimer = 0.0f;
  }
}

// 16.4: she saw the player hide: she walks to the hiding place's spot.
void EnemyAIBrekka::seenHiding() {
  if (!seePlayer || !brekkaIsFollow) return;
  if (playerHidingUnderBed) {
    if (hidingUnderBed1) target = bedtargetTemp1;
    if (hidingUnderBed2) target = bedtargetTemp2;
    if (hidingUnderBed3) target = bedtargetTemp3;
    seePlayer = false;
    setStoppingDistance(kChaseStoppingDistance);
    droppingBeartrap = false;
  } else if (playerHidingInCoffin) {
    target = coffintargetTemp4;
  } else if (playerHidingInCoffinBackyard) {
    target = coffintargetTempBY;
  } else if (playerHidingInCar) {
    target = cartargetTemp;
  }
}

void EnemyAIBrekka::turnToClosePlayer() {
  if (playerNearBrekka && !playerGetCaught && !playerHiding && playerPos) turnToward(playerPos->position());
}

// Step 18: barred in with the heater on she dies; barred in with it off the door gives way, and
// later opens by itself.
void EnemyAIBrekka::saunaTimers() {
  if (!brekkaInBastu) return;
  if (bastuswitchOn && bastuBomNere) heatSauna();
  if (brekkaInBastu && !bastuswitchOn) coolSauna();
}

void EnemyAIBrekka::heatSauna() {
  float dt = time().deltaTime();
  bastuTimer -= dt;
  bastuDoorTimer -= dt;
  if (bastuTimer <= 0.0f) {
    // Clearing brekkaInBastu here keeps this knock-down from starting twice.
    brekkaInBastu = false;
    bastuKilled = true;
    knockedDown("sauna");
    startSequence(brekkaHitByArrow());
  }
  if (!bastuTimeOff && bastuDoorTimer <= 0.0f) saunaDoorGivesWay();
}

void EnemyAIBrekka::coolSauna() {
  if (!bastuBomNere) {
    bastuDoorTimer = kSaunaDoorSeconds;
    return;
  }
  float dt = time().deltaTime();
  if (!bastuTimeOff) {
    bastuDoorTimer -= dt;
    if (bastuDoorTimer <= 0.0f) {
      saunaDoorGivesWay();
      StartbastuSafeTimer = true;
    }
  }
  if (!StartbastuSafeTimer) return;
  bastuSafeTimer += dt;
  if (bastuSafeTimer < kSaunaReleaseSeconds) return;
  StartbastuSafeTimer = false;
  if (bastuDoor) playOn(*bastuDoor, "InnerdoorOpen");
}

// From now on her door probe takes the sauna door for an ordinary locked door, which she opens.
void EnemyAIBrekka::saunaDoorGivesWay() {
  bastuTimeOff = true;
  if (bastuDoor) bastuDoor->setTag("innerdoorLocked");
  if (bastuDoorCarv) bastuDoorCarv->carve = false;
}

engine::Sequence EnemyAIBrekka::brekkaHitByArrow() {
  co_await engine::waitSeconds(kRagdollDelay);
  layRagdoll(brekkaRagdoll, {brekkaGoneNormalText1, brekkaGoneEasyText1, brekkaGoneHardText1, brekkaGoneExtremeText1});
}

void EnemyAIBrekka::brekkaHitByGun() {
  layRagdoll(brekkaForceRagdoll, {brekkaGoneNormalShotText, brekkaGoneEasyShotText, brekkaGoneHardShotText,
                                  brekkaGoneExtremeShotText});
}

// While an ending runs she stays down with her own body visible and no message shows.
void EnemyAIBrekka::layRagdoll(const engine::Template* ragdoll, const std::array<engine::SceneObject*, 4>& texts) {
  auto* ending = gameController ? gameController->getComponent<playerDead>() : nullptr;
  if (ending && ending->endSceneRunning) return;
  if (ragdoll) scene().instantiate(*ragdoll, transform().position(), transform().rotation());
  if (brekkaDisaper) brekkaDisaper->setActive(false);
  // Gone from the house until she returns: her body must not stand there unseen, stopping the
  // player and the aim (the arrow that fell off her lies at her feet).
  setBodyPresent(false);
  int level = engine().preferences().getInt(kDifficultyKey, 0);
  if (level < 0 || level >= static_cast<int>(texts.size()) || !texts[level]) return;
  if (auto* message = texts[level]->getComponent<BrekkaGoneText>()) message->textOnOff = true;
}

void EnemyAIBrekka::setBodyPresent(bool present) {
  for (engine::Collider* part : object().getComponents<engine::Collider>()) {
    if (!part->isTrigger) part->setEnabled(present);
  }
}

engine::Sequence EnemyAIBrekka::dropBearTrap() {
  co_await engine::waitSeconds(10.0);
  if (brekkaIsFollow || down() || brekkaInBastu) co_return;
  setAgentSpeed(0.0f);
  droppingBeartrap = true;
  co_await engine::waitSeconds(1.0);
  const engine::Template* trap =
      engine().preferences().getInt("NightMareOnOff", 0) != 0 ? bearTrapOrganic : bearTrap;
  if (trap && bearTrapSP) scene().instantiate(*trap, bearTrapSP->position(), bearTrapSP->rotation());
  co_await engine::waitSeconds(1.0);
  droppingBeartrap = false;
  setAgentSpeed(kPatrolSpeed);
  walkOrIdle();
}

void EnemyAIBrekka::onTriggerStay(engine::SceneObject& other) {
  if (down() || !other.compareTag(kPlayerTag) || playerHiding) return;
  playerNearBrekka = BrekkaGonnaSmack = true;
  target = player;
}

void EnemyAIBrekka::onTriggerExit(engine::SceneObject& other) {
  if (other.compareTag(kPlayerTag)) BrekkaGonnaSmack = false;
}

void EnemyAIBrekka::BrekkaDecisions() {
  if (down()) return;
  if (brekkaIsFollow) {
    if (distance < kFaceDistance) facePlayer();
    if (distance > kLeaveDistance) playerNearBrekka = false;
  } else if (distance > kLeaveDistance && target != player && !BrekkaGonnaSmack) {
    playerNearBrekka = false;
  }
}

void EnemyAIBrekka::facePlayer() {
  if (!down() && target) turnToward(target->position());
}

void EnemyAIBrekka::facePlayerBed() {
  const std::array<std::pair<bool, engine::Transform*>, 6> spots{{{hidingUnderBed1, bedtargetTemp1},
                                                                  {hidingUnderBed2, bedtargetTemp2},
                                                                  {hidingUnderBed3, bedtargetTemp3},
                                                                  {hidingInCoffin4, coffintargetTemp4},
                                                                  {hidingInCoffinBY, coffintargetTempBY},
                                                                  {hidingInCar, cartargetTemp}}};
  for (const auto& [hiding, spot] : spots) {
    if (!hiding) continue;
    if (spot) faceAt(spot->position());
    return;
  }
}

engine::Sequence EnemyAIBrekka::Playercaught() {
  if (down() || playerInHole) co_return;
  if (playerHidingUnderBed) {
    // The under-bed end of day is the brain's own; here she only stops.
    setAgentSpeed(0.0f);
    co_return;
  }
  if (!playerCaughtLastTime) {
    plainCatch();
  } else if (playerHidingInCoffin) {
    co_await coffinCatch(PlayerCoffinPos, coffinHead1, coffinLock, kCoffinLidOpen, "caught in the house coffin");
  } else if (playerHidingInCoffinBackyard) {
    co_await coffinCatch(PlayerCoffinBYPos, coffinHead2, coffinLockBY, kCoffinLidOpenBY,
                         "caught in the backyard coffin");
  } else {
    co_await openCatch();
  }
}

void EnemyAIBrekka::plainCatch() {
  standUpPlayer();
  if (!moving()) crossFade("idle");
  takePlayer("caught in the open");
  BrekkaGonnaSmack = false;
  setAgentSpeed(0.0f);
}

// She opens the coffin and pulls the player out before the strike.
engine::Sequence EnemyAIBrekka::coffinCatch(const engine::Ref<engine::Transform>& out,
                                            const engine::Ref<engine::SceneObject>& head,
                                            const engine::Ref<engine::SceneObject>& lid, float lidAngle,
                                            std::string_view where) {
  if (player && out) player->setPosition(out->position());
  if (Player) Player->setActive(true);
  if (head) head->setActive(false);
  if (lid) lid->transform().setLocalEulerAngles({lidAngle, 0.0f, 0.0f});
  setAgentSpeed(0.0f);
  if (!strike(where)) co_return;
  co_await engine::waitSeconds(kHitSoundDelay);
  co_await engine::waitSeconds(kBloodDelay);
  bloodOverlay();
  BrekkaGonnaSmack = false;
  setAgentSpeed(0.0f);
}

engine::Sequence EnemyAIBrekka::openCatch() {
  playerNearBrekka = BrekkaGonnaSmack = false;
  setAgentSpeed(0.0f);
  if (!strike("caught in the open, struck")) co_return;
  co_await engine::waitSeconds(kHitSoundDelay);
  if (auto* sounds = playerSounds ? playerSounds->getComponent<soundEffects>() : nullptr) sounds->playerGetHit();
  co_await engine::waitSeconds(kBloodDelay);
  bloodOverlay();
  setAgentSpeed(0.0f);
}

// False when the scene forbids the strike: she then only stands.
bool EnemyAIBrekka::strike(std::string_view where) {
  if (dontHitPlayer) {
    crossFade("idle");
    setAgentSpeed(0.0f);
    return false;
  }
  standUpPlayer();
  crossFade("Hit");
  takePlayer(where);
  if (!nightmareMusic()) return true;
  if (fadeUpDownBrekkaHunt* music = huntMusic()) {
    music->brekkaSmackPlayer = true;
    music->playerCaught = true;
  }
  return true;
}

void EnemyAIBrekka::standUpPlayer() const {
  if (auto* crouch = playerHukaKnapp ? playerHukaKnapp->getComponent<playerCrawl>() : nullptr) crouch->standUp();
  if (playerHukaKnappParent) playerHukaKnappParent->setActive(false);
}

// The player's side of the catch: the zoom first, then the hold that ends the day. `where` is
// the catch's journal entry.
void EnemyAIBrekka::takePlayer(std::string_view where) const {
  auto* caught = player ? player->object().getComponent<playerCaught>() : nullptr;
  if (!caught) return;
  caught->startFOV = true;
  caught->brekkaTakePlayer = true;
  engine().journal().post(std::string(where));
}

void EnemyAIBrekka::knockedDown(std::string_view by) const {
  engine().journal().post("brekka knocked down, " + std::string(by));
}

void EnemyAIBrekka::bloodOverlay() const {
  if (auto* trap = gameController ? gameController->getComponent<playerInBeartrap>() : nullptr) trap->playerHit();
}

void EnemyAIBrekka::followPlayer() {
  if (down()) return;
  droppingBeartrap = false;
  if (!atDoor()) setAgentSpeed(brekkasVarSpeed);
  setStoppingDistance(kChaseStoppingDistance);
  walkOrIdle();
  walkClipSpeed(brekkasAnimSpeed);
  target = player;
  startTimerSearch = BrekkaSearching = false;
  timerSearch = 0.0f;
}

void EnemyAIBrekka::newNav() {
  if (down()) return;
  droppingBeartrap = false;
  if (!brekkaHearObject) {
    const std::vector<engine::SceneObject*> markers = scene().findAllWithTag(kNoiseMarkerTag);
    NPoints.assign(markers.begin(), markers.end());
    for (engine::SceneObject* marker : NPoints) scene().destroy(*marker);
    startSequence(cleaning());
  }
  walkClipSpeed(kPatrolClipSpeed);
  setAgentSpeed(kPatrolSpeed);
  safeTimer = 0.0f;
  target = patrolPoint(static_cast<int>(number));
}

engine::Sequence EnemyAIBrekka::cleaning() {
  co_await engine::waitSeconds(15.0);
  if (auto* furniture = gameController ? gameController->getComponent<furnitureControlls>() : nullptr) {
    furniture->startSequence(furniture->cleanUp());
  }
}

}  // namespace brekka
