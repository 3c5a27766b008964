#pragma once
// The spider of the tunnel: it lives in its nest, runs at the player or to its food plate, and
// kills with one bite.
//
// Its flags say what it does; its volumes (enemy/spiderVolumes.h) set them as the player comes
// and goes and as it reaches its plate, its nest and its retreat point. It runs forward along its
// own axis on a character mover, so walls stop it, and steers for the next corner of a
// navigation path to where it is going (straight at it where no path is found).

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/anim/AnimationStateMachine.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class EnemyAIBrekka;

/// On the spider's root (which carries its character mover); set up in the tunnel.
class spiderControll : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "spiderControll";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Units per second of the run to the food plate (its hunger beats its caution).
  static constexpr float kFoodSpeed = 10.0f;
  /// Seconds it eats, and seconds it waits at its retreat point before it goes home.
  static constexpr float kEatSeconds = 10.0f;
  static constexpr float kBackoffSeconds = 7.0f;
  /// Seconds from the bite to its pose beside the player, and from there to its start pose.
  static constexpr double kBesidePlayerDelay = 1.0;
  static constexpr double kBackHomeDelay = 7.0;

  engine::Ref<engine::SceneObject> gameController;  ///< carries brekkaRestart and playerInBeartrap (the bite's blood)
  engine::Ref<engine::SceneObject> Brekka;          ///< carries EnemyAIBrekka
  engine::Ref<engine::SceneObject> spiderParent;    ///< the spider's root, put back when it is reset
  engine::Ref<engine::Transform> spiderStartPosition;    ///< its start pose
  engine::Ref<engine::Transform> spiderPlayerPosition;   ///< its pose beside a bitten player
  engine::Ref<engine::Transform> spiderNestPosition;     ///< its nest
  engine::Ref<engine::Transform> spiderNotHuntPosition;  ///< its retreat point
  engine::Ref<engine::Transform> PlayerPos;              ///< the player, the target of a hunt
  engine::Ref<engine::Transform> FoodPlate;              ///< the food plate
  engine::Ref<engine::AnimationStateMachine> spider2AnimHolder;  ///< states "idle", "Walk", "attack", "die"
  engine::Ref<engine::SceneObject> foodCollider;     ///< its contact with plate, nest and retreat point
  engine::Ref<engine::SceneObject> playerCollider;   ///< its contact with the player, on while it hunts
  engine::Ref<engine::SceneObject> spiderTrigger2;   ///< the volume that wakes it, off until it may wake again
  engine::Ref<engine::SceneObject> inactivateSpider;         ///< its body, hidden 8 s after its death
  engine::Ref<engine::SceneObject> inactivateSpiderTrigger;  ///< its volumes, hidden with the body
  engine::Ref<engine::SceneObject> meatOnPlate;      ///< the meat on the plate, gone once eaten
  engine::Ref<engine::SceneObject> leavetrigger;     ///< the volume whose exit calls off a hunt
  engine::Ref<engine::SceneObject> soundEffectHolder;      ///< carries spiderSoundEffects
  engine::Ref<engine::SceneObject> playerHukaKnapp;        ///< carries the player's playerCrawl
  engine::Ref<engine::SceneObject> playerHukaKnappParent;  ///< the crouch button's holder

  float spiderSpeed = 3.0f;  ///< running speed, units per second
  float damping = 4.0f;      ///< turning factor
  bool huntPlayer = false;        ///< it runs at the player
  bool foodTime = false;          ///< it runs to the food plate
  bool spiderResetNow = false;    ///< it retreats to spiderNotHuntPosition
  bool spiderRunToNest = false;   ///< it runs to its nest
  bool spiderStartEat = false;    ///< it eats
  float spiderEatTimer = 0.0f;    ///< seconds it has eaten
  bool spiderBackoff = false;     ///< it waits before it goes home
  float beforeBackToNestTimer = 0.0f;  ///< seconds it has waited
  bool spiderInNest = true;       ///< it is at home
  bool playerCaught = false;      ///< Brekka has caught the player: it stops hunting
  bool SpiderBitePlayer = false;  ///< it has bitten (one bite until it is reset)
  bool spiderDead = false;        ///< it is dead
  float spiderDeadTimer = 8.0f;   ///< after death, seconds until its body is removed
  bool soundSeePlayed = false;    ///< the sight sound has played
  bool soundAttackPlayed = false; ///< the bite sound has played

  /// Engine call: plays "idle".
  void start() override;
  /// Engine call, every frame: runs, eats, waits and counts down as its flags say.
  void update() override;

  /// Plays "Walk" (not while dead).
  void running();
  /// Plays "idle" (not while dead).
  void idle();
  /// Plays "attack" and bites (not while dead). Called by its player contact.
  void attack();
  /// The bite: the player dies, once until the spider is reset.
  void playerDead();
  /// Brekka has caught the player: it goes quiet in its nest.
  void brekkaCaughtPlayer();
  /// Back to its start pose, quiet.
  void brekkaCaughtPlayerReset();
  /// It dies; Brekka, if she is up, hunts the player.
  void spiderIsDead();
  /// One second after a bite, beside the player; seven more, back at its start, ready again.
  engine::Sequence spiderToStartPos();

 private:
  void dieOfTheBite(const EnemyAIBrekka* brain);
  void hunt();
  void goForFood();
  void runTo(const engine::Transform* target);
  void moveForward(float speed);
  void contacts(bool food, bool player);
  glm::vec3 steerPoint(glm::vec3 target) const;
  void countDeath();
  void countEating();
  void countBackoff();
  void play(std::string_view state);
  void putParentAt(const engine::Transform* pose);
  void postMode();
  std::string mode() const;

  std::string postedMode_ = "at home";
};

}  // namespace brekka
