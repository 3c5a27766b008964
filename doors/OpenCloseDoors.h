#pragma once
// The door family: every inner door, small door, wardrobe door, cupboard, fridge, drawer, glass
// cabinet door and car hatch of the house, one implementation with a row per member. Nobody
// moves a door directly: whoever wants it to move (the open button, Brekka, the day reset)
// plays its open, close or locked clip, and the door notices the clip in its update. Then it
// plays its sound, turns "Untagged" while it moves, lets the player pass through it or switches
// its collider off, carves the open leaf out of her navigation mesh, and writes its follow-up
// tag when a short timed sequence ends.

#include <array>
#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Collider;
class NavObstacle;
}  // namespace engine

namespace brekka {

/// The members of the family, in the order of their rows.
enum class DoorMember {
  Inner, Small, Attic, Back, Wardrobe, KitchenDoor1, Fridge, KitchenDoor2, Drawer1, Drawer2,
  GlassHallL, GlassHallR, GlassLivingL, GlassLivingR, Trunk, Bonnet
};

/// The registered names of the members, by member.
inline constexpr std::array<std::string_view, 16> kDoorMemberNames{
    "OpenCloseDoors",        "OpenCloseSmallDoors",   "OpenCloseDoorVind",     "OpenCloseBackdoor",
    "OpenCloseGarde1",       "OpenCloseKitchenDoor1", "OpenCloseKyl",          "OpenCloseKitchenDoor2",
    "OpenCloseLoda1",        "OpenCloseLoda2",        "openCloseVitrindoorL",  "openCloseVitrindoorR",
    "openCloseVitrindoorVRL", "openCloseVitrindoorVRR", "openCloseBaklucka",   "openCloseMotorhuv"};

/// How a member's body behaves while it moves.
enum class DoorBody {
  Swinging,     ///< lets the player walk through while it swings (trigger volume, `DoorMoving`)
  SmallSwing,   ///< as Swinging, but its volume reacts only to the player, in both states
  ColliderOff,  ///< its collider is off from the clip until its sequence ends
  ColliderOn,   ///< its collider stays on (drawers)
};

/// What one member watches, writes, waits and plays.
struct DoorRow {
  std::string_view openClip, closeClip, lockedClip;  ///< clips watched; lockedClip empty: none
  std::string_view openTag, closedTag;               ///< tags written when the sequences end
  std::string_view lockedTag;  ///< the tag at rest that an opening unlocks (unlock sound); empty: none
  float openWait, closeWait, rattleWait;  ///< seconds of the open, close and rattle sequences
  bool closesItself;    ///< 3 s after opening it plays "InnerdoorClose" on itself
  DoorBody body;
  bool hasObstacle;     ///< carves its open leaf out of the navigation mesh
  bool closeClearsLocked;  ///< the close sequence clears `doorLocked`
  /// Scene names of the sound fields; an empty name: the member has no such field. Without a
  /// close field the close plays the open sound.
  std::string_view openSoundField, closeSoundField, lockedSoundField, unlockedSoundField;
};

/// The row of a member.
const DoorRow& doorRow(DoorMember member);

/// The name the journal gives a door: its piece's name (`Door1`, `Loda3`), found by climbing
/// from the moving part past objects named "Door" or "Hinge". Used by the doors and by Brekka.
std::string_view doorPieceName(const engine::SceneObject& door);

/// What the swing volume of a door knows of the door's component, whichever member it is.
class DoorFamilyMember : public engine::Component {
 public:
  /// Someone came into the door's swing volume: the player entering a swinging door passes
  /// through it, and is solid to it again on the first contact after it stopped.
  virtual void swingVolumeEntered(engine::SceneObject& other) = 0;
};

/// One member of the door family, on the door's moving part (clip player, sound source, collider).
template <DoorMember Member>
class OpenCloseDoor : public DoorFamilyMember {
 public:
  static constexpr std::string_view kTypeName = kDoorMemberNames[static_cast<int>(Member)];
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool DoorOpen = false;    ///< open or opening; a piece that starts open sets it in the scene
  bool DoorMoving = false;  ///< swinging: the player passes through it
  engine::Ref<engine::NavObstacle> Innerdoor;  ///< the open leaf's obstacle, carving while open
  const engine::SoundClip* openSound = nullptr;      ///< "doorOpen", "doorLjud" or "LodaUt"
  const engine::SoundClip* closeSound = nullptr;     ///< "doorClose", "doorLjud2" or "LodaIn"
  const engine::SoundClip* lockedSound = nullptr;    ///< "doorLockedLjud": the rattle
  const engine::SoundClip* unlockedSound = nullptr;  ///< "doorUnLockedLjud": a locked door opening
  bool doorLocked = false;  ///< a rattle just played; a new one waits for its sequence

  /// Engine call, once: a door that starts open carves its open leaf out from the start.
  void start() override;
  /// Engine call, every frame: notices an open, close or locked clip, the first that applies.
  void update() override;
  /// Called by the door's doorSwingVolume, on a child so that her sight passes it.
  void swingVolumeEntered(engine::SceneObject& other) override;

 private:
  bool playing(std::string_view clip) const;
  void opening();
  void closing();
  void rattle();
  void startMoving();
  void play(const engine::SoundClip* clip, std::string_view field);
  void carve(bool on);
  void post(std::string_view what);
  engine::Collider* ownCollider() const;
  engine::Sequence timerDooropen();
  engine::Sequence timerDoorclosed();
  engine::Sequence timerDoorlocked();
};

extern template class OpenCloseDoor<DoorMember::Inner>;
extern template class OpenCloseDoor<DoorMember::Small>;
extern template class OpenCloseDoor<DoorMember::Attic>;
extern template class OpenCloseDoor<DoorMember::Back>;
extern template class OpenCloseDoor<DoorMember::Wardrobe>;
extern template class OpenCloseDoor<DoorMember::KitchenDoor1>;
extern template class OpenCloseDoor<DoorMember::Fridge>;
extern template class OpenCloseDoor<DoorMember::KitchenDoor2>;
extern template class OpenCloseDoor<DoorMember::Drawer1>;
extern template class OpenCloseDoor<DoorMember::Drawer2>;
extern template class OpenCloseDoor<DoorMember::GlassHallL>;
extern template class OpenCloseDoor<DoorMember::GlassHallR>;
extern template class OpenCloseDoor<DoorMember::GlassLivingL>;
extern template class OpenCloseDoor<DoorMember::GlassLivingR>;
extern template class OpenCloseDoor<DoorMember::Trunk>;
extern template class OpenCloseDoor<DoorMember::Bonnet>;

using OpenCloseDoors = OpenCloseDoor<DoorMember::Inner>;
using OpenCloseSmallDoors = OpenCloseDoor<DoorMember::Small>;
using OpenCloseDoorVind = OpenCloseDoor<DoorMember::Attic>;
using OpenCloseBackdoor = OpenCloseDoor<DoorMember::Back>;
using OpenCloseGarde1 = OpenCloseDoor<DoorMember::Wardrobe>;
using OpenCloseKitchenDoor1 = OpenCloseDoor<DoorMember::KitchenDoor1>;
using OpenCloseKyl = OpenCloseDoor<DoorMember::Fridge>;
using OpenCloseKitchenDoor2 = OpenCloseDoor<DoorMember::KitchenDoor2>;
using OpenCloseLoda1 = OpenCloseDoor<DoorMember::Drawer1>;
using OpenCloseLoda2 = OpenCloseDoor<DoorMember::Drawer2>;
using openCloseVitrindoorL = OpenCloseDoor<DoorMember::GlassHallL>;
using openCloseVitrindoorR = OpenCloseDoor<DoorMember::GlassHallR>;
using openCloseVitrindoorVRL = OpenCloseDoor<DoorMember::GlassLivingL>;
using openCloseVitrindoorVRR = OpenCloseDoor<DoorMember::GlassLivingR>;
using openCloseBaklucka = OpenCloseDoor<DoorMember::Trunk>;
using openCloseMotorhuv = OpenCloseDoor<DoorMember::Bonnet>;

/// Registers every member of the family; called by the folder's registration.
void registerDoorFamily(engine::ComponentRegistry& registry);

}  // namespace brekka
