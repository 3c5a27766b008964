#pragma once
// The barred door of the attic prison cell. It stands open until the prison camera plays its
// close clip; then it swings shut and locks, the pins of its hinges can be knocked out, and after
// 30 s locked in their sparkles show. Brekka coming to the cell while she sees, chases or hears
// opens it, once a game. With both pins out the door comes loose, falls out of its frame and is
// gone 17 s later. Like the door family it watches its own clips, lets the player through while
// it swings and is solid again on the first contact after it stopped.

#include <string_view>

#include "doors/OpenCloseDoors.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class EnemyAIBrekka;

/// On `PrisonDoor/Door`: clip player, sound source, solid collider and a kinematic rigid body.
class prisonDoorOpenClose : public DoorFamilyMember {
 public:
  static constexpr std::string_view kTypeName = "prisonDoorOpenClose";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The door's tag while it is shut and locked.
  static constexpr std::string_view kLockedTag = "prisondoorlocked";
  /// Seconds of the open and close sequences, of being locked in before the sparkles show, of
  /// the loose door standing before it falls and of lying before it is gone.
  static constexpr double kMoveSeconds = 1.0, kHintSeconds = 30.0, kLooseSeconds = 2.0, kGoneSeconds = 15.0;
  /// How fast the loose door's top is tipped out of the cell, metres a second, and how high up.
  static constexpr float kTipSpeed = 1.5f, kTipHeight = 3.0f;
  /// How far along the door its leaf's middle lies, and how near it Brekka stands to open it, metres.
  static constexpr float kLeafMiddle = 0.9f, kReach = 1.5f;

  bool DoorOpen = true;     ///< the door is open (it starts open)
  bool DoorMoving = false;  ///< swinging: the player passes through it
  const engine::SoundClip* doorOpen = nullptr;        ///< the door swings open
  const engine::SoundClip* doorClose = nullptr;       ///< the door swings shut
  const engine::SoundClip* doorLockedLjud = nullptr;  ///< the rattle; the open button plays it
  bool doorLocked = false;   ///< the rattle was noticed since the last close; the camera sets it too
  bool sprint1Bort = false;  ///< the lower hinge pin is knocked out; set by the pick-up dispatcher
  bool sprint2Bort = false;  ///< the upper hinge pin is knocked out; set by the pick-up dispatcher
  engine::Ref<engine::SceneObject> sprint1;           ///< the lower pin ("Sprint1")
  engine::Ref<engine::SceneObject> sprint2;           ///< the upper pin ("Sprint2")
  bool doorFree = false;                              ///< both pins are out and the door came loose
  engine::Ref<engine::SceneObject> sparcle1;          ///< hint sparkle at the lower pin ("Sparkle1")
  engine::Ref<engine::SceneObject> sparcle2;          ///< hint sparkle at the upper pin ("Sparkle2")
  engine::Ref<engine::SceneObject> galler;            ///< the bars; their own colliders go on as the door comes loose
  engine::Ref<engine::SceneObject> gallerColliders;   ///< what holds the bars while the door is fixed
  engine::Ref<engine::SceneObject> doorTrigger;       ///< the volume before the cell through which Brekka comes
  engine::Ref<engine::SceneObject> camSeeTrigger;     ///< the prison camera's view volume
  engine::Ref<engine::SceneObject> camSound;          ///< carries the camera lamp's camLampBlink
  bool doorOpenAgain = false;                         ///< Brekka has opened the door once
  engine::Ref<engine::SceneObject> brekka;            ///< carries EnemyAIBrekka

  /// Engine call, every frame: notices the open and close clips and the rattle, and the pins.
  void update() override;
  /// Engine call, from the door's swing volume (a child): Brekka opens the locked door; the
  /// player passes through the swinging door.
  void swingVolumeEntered(engine::SceneObject& other) override;

 private:
  bool playing(std::string_view clip) const;
  bool atTheDoor(const engine::SceneObject& her) const;
  void watchClips();
  void brekkaOpens(engine::SceneObject& other);
  void passThrough(engine::SceneObject& other);
  void setPinTags(std::string_view tag1, std::string_view tag2);
  void showSparkles(bool on);
  void play(const engine::SoundClip* clip);
  void post(std::string_view what);
  EnemyAIBrekka* brain() const;
  engine::Collider* ownCollider() const;
  engine::Sequence timerDooropen();
  engine::Sequence timerDoorclosed();
  engine::Sequence doorLoose();
};

}  // namespace brekka
