#pragma once
// The noise sources on things that fall or are knocked over: vases, furniture, paintings,
// candlesticks, stones, dropped items, boxes, planks, arrows, and the sound-only falls.
//
// Each sits on a trigger volume, usually a child of the falling object `ParentObject`, with a
// sound source on its own object. When the volume touches the floor (tag "golv") the source
// raises a noise by the replacing rule of enemy/NoiseMarker.h (brain flags, its sound, a marker
// where it landed) in a timed sequence started by the trigger enter, and then, depending on the
// member, switches its own trigger off, lays the parent still and marks it fallen with the
// suffix "(Clone)" (the day reset finds fallen furniture by it).

#include <string_view>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Tags.h"

namespace brekka {

/// The shared shape: the fields every falling source has and its start lookup.
class FallingNoiseSource : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Brekka;          ///< carries EnemyAIBrekka; "BrekkaParent" at start
  const engine::Template* spawnObject = nullptr;  ///< the marker template "TempNavObjects"
  engine::Ref<engine::SceneObject> ParentObject;    ///< the falling object this source's volume belongs to

  /// Engine call, once: Brekka = the scene object "BrekkaParent" (kept as set when none exists).
  void start() override;

 protected:
  /// The replacing rule: the brain flags (resetSafeTimer too when `clearsSafeTimer`), `sound`
  /// once on the own sound source (no sound when `field` is empty; an unset one is logged by
  /// that field's name), the marker.
  void raiseNoise(bool clearsSafeTimer, const engine::SoundClip* sound, std::string_view field);
  /// Switches off the trigger collider of the source's own object.
  void ownTriggerOff();
  /// ParentObject's collider off and its rigid body kinematic: it lies still where it fell.
  void parentStill();
  /// Appends "(Clone)" to ParentObject's name.
  void markParentFallen();
  /// Moves ParentObject to `point` (the reset point), without a noise.
  void moveParentTo(const engine::Transform* point);
  /// The transform of the scene object `name`, or nullptr after a log line.
  engine::Transform* findAtStart(std::string_view name) const;
  /// ParentObject, or nullptr after a log line saying what `action` could not do.
  engine::SceneObject* parent(std::string_view action) const;
};

/// A falling source with one fall sound.
class OneClipNoiseSource : public FallingNoiseSource {
 public:
  const engine::SoundClip* ObjectLjud = nullptr;  ///< the sound of the fall
};

/// A vase or a piece of furniture: one noise; 5 s later the parent lies still, marked fallen.
class objectFallFloor : public OneClipNoiseSource {
 public:
  static constexpr std::string_view kTypeName = "objectFallFloor";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool touchGround = false;  ///< the noise has been raised

  /// Engine call: the first floor contact raises the noise.
  void onTriggerEnter(engine::SceneObject& other) override;

 private:
  engine::Sequence fallen();
};

/// Like objectFallFloor without the once-only flag and without resetting her watchdog.
class ObjectFallFloorMultiple : public OneClipNoiseSource {
 public:
  static constexpr std::string_view kTypeName = "ObjectFallFloorMultiple";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Engine call: a floor contact raises the noise.
  void onTriggerEnter(engine::SceneObject& other) override;

 private:
  engine::Sequence fallen();
};

/// One noise; 3 s later the parent lies still, marked fallen; 10 s after that it is destroyed.
class ObjectFallFloorDestroys : public OneClipNoiseSource {
 public:
  static constexpr std::string_view kTypeName = "ObjectFallFloorDestroys";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool touchGround = false;  ///< the noise has been raised

  /// Engine call: the first floor contact raises the noise.
  void onTriggerEnter(engine::SceneObject& other) override;

 private:
  engine::Sequence fallen();
};

/// A painting: a noise at every floor contact, with a random one of its sounds; each contact
/// lays the parent still 6 s later (the own trigger stays on meanwhile) and names it fallen once.
class objectsFallFloorTavla : public FallingNoiseSource {
 public:
  static constexpr std::string_view kTypeName = "objectsFallFloorTavla";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  std::vector<const engine::SoundClip*> ObjectLjud;  ///< the fall sounds; one is drawn per contact
  bool notMore = false;                              ///< the suffix "(Clone)" has been added

  /// Engine call: a floor contact raises a noise.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Appends "(Clone)" to ParentObject's name unless notMore, then sets notMore.
  void nameIt();

 private:
  engine::Sequence fallen();
};

/// A candlestick: a noise at a floor contact; its own trigger goes off; 3 s later the parent's
/// capsule and box colliders go off, it turns kinematic and is marked fallen.
class ljusstakeFallFloar : public OneClipNoiseSource {
 public:
  static constexpr std::string_view kTypeName = "ljusstakeFallFloar";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Engine call: a floor contact raises the noise.
  void onTriggerEnter(engine::SceneObject& other) override;

 private:
  engine::Sequence fallen();
};

/// A stone: a silent noise on the floor or on gravel; its own rigid body stops, and its own
/// object is destroyed 5 s later.
class noiceObjectFalls : public OneClipNoiseSource {
 public:
  static constexpr std::string_view kTypeName = "noiceObjectFalls";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Engine call: a floor or gravel contact raises the noise.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Destroys the source's own object 5 s after it starts.
  engine::Sequence destroy();
};

/// An item the player dropped: a noise at every floor contact; the "resetfloor" volume puts it
/// back at the reset point.
class HandObjectFalls : public OneClipNoiseSource {
 public:
  static constexpr std::string_view kTypeName = "HandObjectFalls";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::Transform> objectResetPos;  ///< "ObjectResetPoint", found at start

  /// Engine call, once: Brekka and objectResetPos.
  void start() override;
  /// Engine call: a floor contact raises a noise; "resetfloor" moves the parent back.
  void onTriggerEnter(engine::SceneObject& other) override;
};

/// The shared shape of the box and the planks: a noise at every floor contact, and from 2 s
/// after it the player's touch lets the player's mover pass through the parent's collider.
class WalkThroughNoiseSource : public OneClipNoiseSource {
 public:
  /// Seconds from the noise until the player may walk through.
  static constexpr double kWalkThroughDelay = 2.0;

  bool haveMakedSound = false;  ///< set 2 s after a noise; from then on the player walks through

  /// Engine call: a floor contact raises a noise; the player ("Player") touches.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Sets haveMakedSound 2 s after it starts.
  engine::Sequence HaveMakedSound();

 private:
  void letThrough(engine::SceneObject& player);
};

/// A cardboard box.
class KartongMakeSound : public WalkThroughNoiseSource {
 public:
  static constexpr std::string_view kTypeName = "KartongMakeSound";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::Transform> objectResetPos;  ///< "ObjectResetPoint", found at start

  /// Engine call, once: Brekka and objectResetPos.
  void start() override;
};

/// Planks.
class PlanksMakesSound : public WalkThroughNoiseSource {
 public:
  static constexpr std::string_view kTypeName = "PlanksMakesSound";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);
};

/// A fired arrow: one noise at its first floor contact; "resetfloor" moves it to the reset point.
class arrowFalls : public OneClipNoiseSource {
 public:
  static constexpr std::string_view kTypeName = "arrowFalls";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool audioPlayed = false;                     ///< the noise has been raised
  engine::Ref<engine::Transform> objectResetPos;  ///< "ObjectResetPoint", found at start

  /// Engine call, once: Brekka and objectResetPos.
  void start() override;
  /// Engine call: the first floor contact raises the noise; "resetfloor" moves the parent back.
  void onTriggerEnter(engine::SceneObject& other) override;
};

/// The shared shape of the sound-only falls: the fall sound at every floor contact, no noise.
class FallSoundOnly : public OneClipNoiseSource {
 public:
  /// Engine call: a floor contact plays ObjectLjud.
  void onTriggerEnter(engine::SceneObject& other) override;
};

/// A fall that only sounds.
class onlySound : public FallSoundOnly {
 public:
  static constexpr std::string_view kTypeName = "onlySound";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);
};

/// A ragdoll's fall sound.
class ragdollFallSound : public FallSoundOnly {
 public:
  static constexpr std::string_view kTypeName = "ragdollFallSound";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);
};

}  // namespace brekka
