#pragma once
// A bear trap, laid by Brekka or placed in the house. Armed from its start, it snaps once on the
// first thing to step in: the player, who is held fast until they pry it open (seeBearTrap), or a
// dropped item, which only makes noise; a shotgun hit springs it too. Every snap calls Brekka to
// it through a noise marker. An unsprung trap goes after 120 s, a sprung one 20 s after an item
// or 10 s after a shot; one that holds the player stays until it is pried open.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The trap on each bear-trap object (rigid body, clip "Beartrap", sound source, trigger volume).
class BearTrap : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "BearTrap";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Lifetime of an unsprung trap, and what is left of it once it snapped on an item or was shot, seconds.
  static constexpr float kLifetime = 120.0f;
  static constexpr float kItemLifetime = 20.0f;
  static constexpr float kShotLifetime = 10.0f;
  /// The player's capsule height while held, metres, and the head's local height over it.
  static constexpr float kHeldHeight = 2.31f;
  static constexpr float kHeldHead = 0.786f;
  /// Her squared sight range while the trap holds the player, units squared.
  static constexpr float kHeldSightRange = 200.0f;

  engine::Ref<engine::SceneObject> BearButton;  ///< the remove button, shown when the trap holds the player
  bool beartrapOn = false;    ///< the trap has snapped
  bool beartrapShot = false;  ///< set by a shotgun hit; sprung at the next update
  engine::Ref<engine::SceneObject> Brekka;       ///< carries EnemyAIBrekka; "BrekkaParent" at start
  const engine::Template* spawnObject = nullptr;  ///< the noise marker "TempNavObjects" placed where it snaps
  engine::Ref<engine::SceneObject> joystick;             ///< "JoystickParent", looked up every frame
  engine::Ref<engine::SceneObject> footstepScriptHolder;  ///< "Main Camera" (Footsteps), every frame
  engine::Ref<engine::SceneObject> player;               ///< "Player", every frame
  engine::Ref<engine::SceneObject> playerHead;           ///< "CameraShakeAnim", every frame
  engine::Ref<engine::SceneObject> BrekkaEye;            ///< "BrekkaEyes" (EnemyEye), every frame
  engine::Ref<engine::SceneObject> crawlButtonParent;    ///< "CrouchButtonParent", every frame
  engine::Ref<engine::SceneObject> crawlButton;          ///< "PlayerHukarSigButton" (playerCrawl), every frame
  engine::Ref<engine::SceneObject> allBedButtons;        ///< "AllBedButtons", every frame
  const engine::SoundClip* ObjectLjud = nullptr;       ///< the snap
  const engine::SoundClip* BeartrapOnFloor = nullptr;  ///< the trap landing on the floor
  float timer = kLifetime;  ///< lifetime left, seconds
  bool timerStart = false;  ///< the trap is armed (set at start)
  bool playerStuck = false;  ///< the trap holds the player
  engine::Ref<engine::SceneObject> gameController;  ///< carries playerInBeartrap; "GameController" at start

  /// Engine call, once: finds Brekka and the game controller and arms the trap.
  void start() override;
  /// Engine call, every frame: the lookups, the lifetime and a shot waiting to spring it.
  void update() override;
  /// Engine call: the player or an item steps in, or the trap lands on the floor.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Springs the trap without catching anything (a shotgun hit); it goes 10 s later.
  void beartrapDestroyed();

 private:
  void lookUp();
  void catchPlayer();
  void holdPlayer();
  void snapOnItem(const engine::SceneObject& item);
  void snap();
  void callBrekka();
};

}  // namespace brekka
