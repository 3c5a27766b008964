/*
 * Turns a set of flags into movement each frame: the living spider hunts, goes for food, retreats
 * or runs home, while timers for eating, waiting and death change flags or hide objects when they
 * run out. Each run steps along the current facing, turns toward a steering point and chooses
 * which contact collider is on. A bite goes from attack through playerDead, which ends the hunt,
 * starts the player's death and begins the sequence that puts the spider back. spiderDead blocks
 * the runs and the bite, and nothing here clears it.
 */
#include "enemy/spiderControll.h"

#include "day_cycle/brekkaRestart.h"
#include "day_cycle/playerCaught.h"
#include "enemy/CreatureTurn.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/spiderSoundEffects.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/CharacterMover.h"
#include "player/playerCrawl.h"
#include "player/playerInBeartrap.h"

namespace brekka {
namespace {

// It keeps to the floor as it runs: the fall it adds to each move, metres per second.
constexpr float kFallSpeed = 4.0f;

}  // namespace

void spiderControll::registerType(engine::ComponentRegistry& registry) {
  using S = spiderControll;
  registry.add<S>()
      .field("gameController", &S::gameController)
      .field("Brekka", &S::Brekka)
      .field("spiderParent", &S::spiderParent)
      .field("spiderStartPosition", &S::spiderStartPosition)
      .field("spiderPlayerPosition", &S::spiderPlayerPosition)
      .field("spiderNestPosition", &S::spiderNestPosition)
      .field("spiderNotHuntPosition", &S::spiderNotHuntPosition)
      .field("PlayerPos", &S::PlayerPos)
      .field("FoodPlate", &S::FoodPlate)
      .field("spider2AnimHolder", &S::spider2AnimHolder)
      .field("foodCollider", &S::foodCollider)
      .field("playerCollider", &S::playerCollider)
      .field("spiderTrigger2", &S::spiderTrigger2)
      .field("inactivateSpider", &S::inactivateSpider)
      .field("inactivateSpiderTrigger", &S::inactivateSpiderTrigger)
      .field("meatOnPlate", &S::meatOnPlate)
      .field("leavetrigger", &S::leavetrigger)
      .field("soundEffectHolder", &S::soundEffectHolder)
      .field("playerHukaKnapp", &S::playerHukaKnapp)
      .field("playerHukaKnappParent", &S::playerHukaKnappParent)
      .field("spiderSpeed", &S::spiderSpeed)
      .field("damping", &S::damping)
      .field("huntPlayer", &S::huntPlayer)
      .field("foodTime", &S::foodTime)
      .field("spiderResetNow", &S::spiderResetNow)
      .field("spiderRunToNest", &S::spiderRunToNest)
      .field("spiderStartEat", &S::spiderStartEat)
      .field("spiderBackoff", &S::spiderBackoff)
      .field("spiderInNest", &S::spiderInNest);
}

void spiderControll::start() { play("idle"); }

void spiderControll::update() {
  if (!spiderDead) {
    // spiderResetNow shuts off both hunting and feeding; the retreat itself waits until the spider
    // is neither eating nor flagged as hunting.
    if (!spiderResetNow) {
      if (huntPlayer && !playerCaught) hunt();
      if (foodTime) goForFood();
    } else if (!spiderStartEat && !huntPlayer) {
      runTo(spiderNotHuntPosition);
    }
    // Eating and hunting only hold this run back: spiderRunToNest stays set, so the spider heads
    // home once both have ended.
    if (spiderRunToNest && !spiderStartEat && !huntPlayer) runTo(spiderNestPosition);
  } else {
    countDeath();
  }
  countEating();
  countBackoff();
  // Comes last so that the journal sees the flags as this frame's timers left them.
  postMode();
}

void spiderControll::hunt() {
  spiderInNest = false;
  // The step uses the facing from before this frame's turn, so a change of direction shows in the
  // next step.
  moveForward(spiderSpeed);
  if (PlayerPos) turnFlatToward(transform(), steerPoint(PlayerPos->position()), time().deltaTime() * damping);
  contacts(false, true);
  running();
  if (!soundSeePlayed) {
    soundSeePlayed = true;
    if (auto* sounds = engine::componentOf<spiderSoundEffects>(soundEffectHolder)) sounds->spiderSeePlayer();
  }
}

void spiderControll::goForFood() {
  spiderInNest = false;
  moveForward(kFoodSpeed);
  // Faces the steering point at once, where the other runs ease round by damping.
  if (FoodPlate) transform().lookAt(steerPoint(FoodPlate->position()));
  contacts(true, false);
  running();
}

void spiderControll::runTo(const engine::Transform* target) {
  moveForward(spiderSpeed);
  if (target) turnFlatToward(transform(), steerPoint(target->position()), time().deltaTime() * damping);
  contacts(true, false);
  running();
}

void spiderControll::moveForward(float speed) {
  const float dt = time().deltaTime();
  const glm::vec3 step = transform().forward() * speed * dt;
  if (auto* mover = object().getComponent<engine::CharacterMover>()) {
    mover->move(step + glm::vec3(0.0f, -kFallSpeed * dt, 0.0f));
  } else {
    transform().setPosition(transform().position() + step);
  }
}

// Every run sets both colliders, so a hunt touches only the player and the other runs touch only
// plate, nest and retreat point. Both are off after death.
void spiderControll::contacts(bool food, bool player) {
  engine::show(foodCollider, food);
  engine::show(playerCollider, player);
}

// The first corner of a path on the navigation mesh, so it rounds what stands between; the
// target itself where the way is straight or no path is known.
glm::vec3 spiderControll::steerPoint(glm::vec3 target) const {
  const auto* nav = engine().system<engine::NavigationWorld>();
  if (!nav || !nav->mesh()) return target;
  const engine::NavPath path = nav->findPath(transform().position(), target);
  // The first corner is the start of the path, so two corners mean a straight line; with three or
  // more, index 1 is the first bend.
  if (path.status == engine::NavPathStatus::Invalid || path.corners.size() <= 2) return target;
  return path.corners[1];
}

void spiderControll::countDeath() {
  spiderDeadTimer -= time().deltaTime();
  if (spiderDeadTimer > 0.0f) return;
  engine::show(inactivateSpider, false);
  engine::show(inactivateSpiderTrigger, false);
}

// This runs after the movement checks in update, so the run home that it asks for begins in the
// next frame.
void spiderControll::countEating() {
  if (!spiderStartEat) return;
  spiderEatTimer += time().deltaTime();
  if (spiderEatTimer < kEatSeconds) return;
  spiderStartEat = false;
  engine::show(spiderTrigger2, true);
  engine::show(meatOnPlate, false);
  spiderRunToNest = true;
}

void spiderControll::countBackoff() {
  if (!spiderBackoff) return;
  beforeBackToNestTimer += time().deltaTime();
  if (beforeBackToNestTimer < kBackoffSeconds) return;
  // Reset here so that the next wait again lasts the full kBackoffSeconds.
  beforeBackToNestTimer = 0.0f;
  spiderRunToNest = true;
  spiderBackoff = false;
}

void spiderControll::running() {
  if (!spiderDead) play("Walk");
}

void spiderControll::idle() {
  if (!spiderDead) play("idle");
}

void spiderControll::attack() {
  if (spiderDead) return;
  play("attack");
  playerDead();
}

// SpiderBitePlayer is the latch that makes repeated contacts count as one bite. After a bite,
// spiderToStartPos releases it 1 + 7 = 8 seconds later; being caught by Brekka or the spider's
// death releases it too.
void spiderControll::playerDead() {
  if (spiderDead || SpiderBitePlayer) return;
  engine::show(foodCollider, false);
  SpiderBitePlayer = true;
  auto* brain = engine::componentOf<EnemyAIBrekka>(Brekka);
  if (brain) {
    brain->playerGetCaught = true;
    brain->playerFallDeath = true;
  }
  // Without this, update would keep running the spider at the player it has just bitten.
  huntPlayer = false;
  play("attack");
  if (auto* crawl = engine::componentOf<playerCrawl>(playerHukaKnapp)) crawl->standUp();
  engine::show(playerHukaKnappParent, false);
  if (!soundAttackPlayed) {
    soundAttackPlayed = true;
    if (auto* sounds = engine::componentOf<spiderSoundEffects>(soundEffectHolder)) sounds->spiderAttackPlayer();
    // The blood shares the latch of the attack sound, so it too comes once until the spider is
    // reset.
    if (auto* blood = engine::componentOf<playerInBeartrap>(gameController)) blood->playerBiten();
  }
  dieOfTheBite(brain);
  startSequence(spiderToStartPos());
}

// The bite kills as a deadly fall does: the player's death, then the game again from day one.
// Her knock-down countdown ends at once only when she is down, as after a fall.
void spiderControll::dieOfTheBite(const EnemyAIBrekka* brain) {
  auto* restart = engine::componentOf<brekkaRestart>(gameController);
  if (restart && brain && brain->ragdollSpawn) restart->playerFallDead = true;
  // The class name needs its namespace here because the member flag playerCaught hides it. The
  // death sequence is started on that component, not on the spider.
  auto* caught = PlayerPos ? PlayerPos->object().getComponent<brekka::playerCaught>() : nullptr;
  if (caught) caught->startSequence(caught->fallingDead());
}

// The latches are released only at the end, so the spider cannot bite again while it stands beside
// the player.
engine::Sequence spiderControll::spiderToStartPos() {
  co_await engine::waitSeconds(kBesidePlayerDelay);
  putParentAt(spiderPlayerPosition);
  co_await engine::waitSeconds(kBackHomeDelay);
  putParentAt(spiderStartPosition);
  spiderInNest = true;
  SpiderBitePlayer = soundSeePlayed = soundAttackPlayed = false;
  engine::show(spiderTrigger2, false);
  engine::show(inactivateSpiderTrigger, true);
  play("idle");
}

// huntPlayer is left as it is; playerCaught alone stops the hunt in update. The spider is not
// moved here: brekkaCaughtPlayerReset does that and clears both flags.
void spiderControll::brekkaCaughtPlayer() {
  if (spiderDead) return;
  playerCaught = true;
  play("idle");
  spiderInNest = true;
  SpiderBitePlayer = soundSeePlayed = soundAttackPlayed = false;
  engine::show(spiderTrigger2, false);
}

void spiderControll::brekkaCaughtPlayerReset() {
  putParentAt(spiderStartPosition);
  playerCaught = huntPlayer = false;
  play("idle");
}

void spiderControll::spiderIsDead() {
  spiderDead = true;
  // Goes straight to play, because running, idle and attack do nothing once spiderDead is set.
  play("die");
  SpiderBitePlayer = soundSeePlayed = soundAttackPlayed = false;
  contacts(false, false);
  engine::show(spiderTrigger2, false);
  auto* brain = engine::componentOf<EnemyAIBrekka>(Brekka);
  if (brain && !brain->ragdollSpawn) {
    brain->playerHaveTeddy = true;
    brain->spiderIsDead = true;
  }
  engine::show(leavetrigger, false);
  if (auto* sounds = engine::componentOf<spiderSoundEffects>(soundEffectHolder)) sounds->spiderDie();
}

void spiderControll::play(std::string_view state) {
  if (spider2AnimHolder) spider2AnimHolder->play(state);
}

// If either the parent or the pose is missing, the spider stays where it is.
void spiderControll::putParentAt(const engine::Transform* pose) {
  if (!spiderParent || !pose) return;
  spiderParent->transform().setPositionAndRotation(pose->position(), pose->rotation());
}

// One event line per change of what its flags make it do.
void spiderControll::postMode() {
  std::string now = mode();
  // postedMode_ begins as "at home", which is also the mode of a spider with default flags, so its
  // first frame posts nothing.
  if (now == postedMode_) return;
  postedMode_ = std::move(now);
  engine().journal().post("spider " + postedMode_);
}

// Several flags can be set together, so the order of the tests decides the name: with
// spiderStartEat and foodTime both set it reports "eats", and spiderBackoff with spiderRunToNest
// gives "waits".
std::string spiderControll::mode() const {
  if (spiderDead) return "dead";
  if (SpiderBitePlayer) return "bites the player";
  if (huntPlayer && !playerCaught && !spiderResetNow) return "hunts";
  if (spiderStartEat) return "eats";
  if (foodTime && !spiderResetNow) return "runs to the food";
  if (spiderResetNow) return "retreats";
  if (spiderBackoff) return "waits";
  if (spiderRunToNest) return "runs home";
  return "at home";
}

}  // namespace brekka
