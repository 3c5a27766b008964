/*
 * Runs sixteen kinds of door, drawer and hatch from one template, with their differences held in a
 * table. Each frame update compares the clip being played with DoorOpen; a clip that contradicts
 * the flag starts opening or closing. These flip the flag, untag the object and start a timed
 * sequence, which later writes the resting tag and ends the moving state. A locked clip takes a
 * shorter path that only plays a rattle, with doorLocked holding back repeats. The swing volume
 * calls in separately and reads DoorMoving to decide whether the door and the entering object
 * collide.
 */
#include "doors/OpenCloseDoors.h"

#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Tags.h"

namespace brekka {
namespace {

using B = DoorBody;

// Shared by the inner, attic and back rows. The self-closing step plays kInnerClose by this
// constant, not through the row, so a member with closesItself must also have it as its closeClip,
// or update would not notice the close.
constexpr std::string_view kInnerOpen = "InnerdoorOpen", kInnerClose = "InnerdoorClose",
                           kInnerLocked = "InnerdoorLocked";

// One row per member, in the order of DoorMember. The back door watches the inner-door clips
// as the attic door does: those are what the open button, Brekka and its own self-closing step
// play on it; clips of its own would leave it swinging with its tag and obstacle unchanged.
constexpr std::array<DoorRow, 16> kRows{{
    {kInnerOpen, kInnerClose, kInnerLocked, "innerdoorOpen", "innerdoorClosed", "innerdoorLocked", 1, 1, 1, false,
     B::Swinging, true, true, "doorOpen", "doorClose", "doorLockedLjud", "doorUnLockedLjud"},
    {"SmallDoorOpen", "SmallDoorClose", "SmallDoorLocked", "smalldoorOpen", "smalldoorClosed", "", 1, 1, 1, false,
     B::SmallSwing, true, false, "doorOpen", "doorClose", "doorLockedLjud", ""},
    {kInnerOpen, kInnerClose, kInnerLocked, "innerdoorOpen", "innerdoorLocked", "innerdoorLocked", 1, 1, 1.3f, true,
     B::Swinging, true, true, "doorOpen", "doorClose", "doorLockedLjud", "doorUnLockedLjud"},
    {kInnerOpen, kInnerClose, kInnerLocked, "innerdoorOpen", "innerdoorLocked", "innerdoorLocked", 1, 1, 1.3f, true,
     B::Swinging, true, true, "doorOpen", "doorClose", "doorLockedLjud", "doorUnLockedLjud"},
    {"Garde1Open", "Garde1Close", "", "garde1Open", "garde1Closed", "", 0.5f, 0.5f, 0, false, B::ColliderOff, true,
     false, "doorLjud", "doorLjud2", "", ""},
    {"KitchenDoor1Open", "KitchenDoor1Close", "", "kitchenDoor1Open", "kitchenDoor1Closed", "", 0.5f, 0.5f, 0, false,
     B::ColliderOff, true, false, "doorLjud", "", "", ""},
    {"KylOpen", "KylClose", "", "kylOpen", "kylClosed", "", 0.5f, 0.5f, 0, false, B::ColliderOff, true, false,
     "doorLjud", "", "", ""},
    {"KitchenDoor2Open", "KitchenDoor2Close", "", "kitchenDoor2Open", "kitchenDoor2Closed", "", 0.5f, 0.5f, 0, false,
     B::ColliderOff, false, false, "doorLjud", "", "", ""},
    {"Loda1Open", "Loda1Close", "", "loda1Open", "loda1Closed", "", 0.5f, 0.5f, 0, false, B::ColliderOn, false, false,
     "LodaUt", "LodaIn", "", ""},
    {"Loda2Open", "Loda2Close", "", "loda2Open", "loda2Closed", "", 0.5f, 0.5f, 0, false, B::ColliderOn, false, false,
     "LodaUt", "LodaIn", "", ""},
    {"VitrindoorHallLOpen", "VitrindoorHallLClose", "", "vitrindoorLopen", "vitrindoorLclosed", "", 1, 1, 0, false,
     B::ColliderOff, true, false, "doorLjud", "", "", ""},
    {"VitrindoorHallOpen", "VitrindoorHallClose", "", "vitrindoorRopen", "vitrindoorRclosed", "", 1, 1, 0, false,
     B::ColliderOff, true, false, "doorLjud", "", "", ""},
    {"VitrindoorVRLOpen", "VitrindoorVRLClose", "", "vitrindoorVRLopen", "vitrindoorVRLclosed", "", 1, 1, 0, false,
     B::ColliderOff, true, false, "doorLjud", "", "", ""},
    {"VitrindoorVRROpen", "VitrindoorVRRClose", "", "vitrindoorVRRopen", "vitrindoorVRRclosed", "", 1, 1, 0, false,
     B::ColliderOff, true, false, "doorLjud", "", "", ""},
    {"bakluckaOpen", "bakluckaClose", "", "bakluckaOpen", "bakluckaClosed", "bakluckaLocked", 1, 1, 0, false,
     B::Swinging, false, true, "doorOpen", "doorClose", "doorLockedLjud", "doorUnLockedLjud"},
    {"motorhuvOpen", "motorhuvClose", "", "motorhuvOpen", "motorhuvClosed", "", 1, 1, 0, false, B::Swinging, false,
     true, "doorOpen", "doorClose", "doorLockedLjud", "doorUnLockedLjud"},
}};

// The self-closing doors shut this long after their open sequence ends.
constexpr float kSelfCloseSeconds = 3.0f;

// True for the members that use DoorMoving and answer to a swing volume: the inner, small, attic
// and back doors, the trunk and the bonnet.
bool moves(DoorBody body) { return body == B::Swinging || body == B::SmallSwing; }

// The collider the player meets: the character mover when it has one.
engine::Collider* colliderOf(const engine::SceneObject& object) {
  if (auto* mover = object.getComponent<engine::CharacterMover>()) return mover;
  return object.getComponent<engine::Collider>();
}

}  // namespace

// The enum value is the index, so DoorMember, kRows and kDoorMemberNames must keep one order.
// Fridge is 6, for example, which picks the "KylOpen" row and the name "OpenCloseKyl".
const DoorRow& doorRow(DoorMember member) { return kRows[static_cast<int>(member)]; }

// For a part "Door" under "Hinge" under "Door1" the climb ends at "Door1". An object without a
// parent also ends it, so the result can still be "Door" or "Hinge". The result is a view, not a
// copy.
std::string_view doorPieceName(const engine::SceneObject& door) {
  const engine::SceneObject* piece = &door;
  while ((piece->name() == "Door" || piece->name() == "Hinge") && piece->parent()) piece = piece->parent();
  return piece->name();
}

template <DoorMember Member>
void OpenCloseDoor<Member>::registerType(engine::ComponentRegistry& registry) {
  using T = OpenCloseDoor;
  // The row decides which fields a scene may set. Members share the variables but not the scene
  // names: openSound is filled from "doorLjud" on a wardrobe and from "LodaUt" on a drawer.
  const DoorRow& r = doorRow(Member);
  auto type = registry.add<T>();
  type.field("DoorOpen", &T::DoorOpen);
  if (moves(r.body)) type.field("DoorMoving", &T::DoorMoving);
  if (r.hasObstacle) type.field("Innerdoor", &T::Innerdoor);
  type.field(std::string(r.openSoundField), &T::openSound);
  if (!r.closeSoundField.empty()) type.field(std::string(r.closeSoundField), &T::closeSound);
  if (!r.lockedSoundField.empty()) type.field(std::string(r.lockedSoundField), &T::lockedSound);
  if (!r.unlockedSoundField.empty()) type.field(std::string(r.unlockedSoundField), &T::unlockedSound);
  // The trunk and the bonnet have no locked clip but still get this field, because their bodies
  // swing.
  if (!r.lockedClip.empty() || moves(r.body)) type.field("doorLocked", &T::doorLocked);
  for (std::string_view clip : {r.openClip, r.closeClip, r.lockedClip})
    if (!clip.empty()) type.playsClip(std::string(clip));
}

template <DoorMember Member>
void OpenCloseDoor<Member>::start() {
  // For a door that starts closed this switches carving off, whatever the obstacle was set to.
  carve(DoorOpen);
}

template <DoorMember Member>
void OpenCloseDoor<Member>::update() {
  const DoorRow& r = doorRow(Member);
  // A clip plays for many frames but must count once. DoorOpen flips as soon as the clip is
  // noticed, so the same branch is not taken again on the next frame. An open clip on an open
  // door, or a close clip on a closed one, is ignored.
  if (!DoorOpen && playing(r.openClip)) opening();
  else if (DoorOpen && playing(r.closeClip)) closing();
  else if (!DoorOpen && !r.lockedClip.empty() && playing(r.lockedClip) && !doorLocked) rattle();
}

template <DoorMember Member>
bool OpenCloseDoor<Member>::playing(std::string_view clip) const {
  // Without a clip player the answer is false for any clip, so the door never reacts.
  auto* clips = object().getComponent<engine::ClipPlayer>();
  return clips && clips->isPlaying(clip);
}

template <DoorMember Member>
void OpenCloseDoor<Member>::opening() {
  const DoorRow& r = doorRow(Member);
  // Has to be read before startMoving overwrites the tag. The attic and back doors have
  // "innerdoorLocked" as their closed tag too, so opening them from that rest plays the unlock
  // sound; the inner door closes to "innerdoorClosed" and then opens with the ordinary one.
  const bool unlocking = !r.lockedTag.empty() && object().compareTag(r.lockedTag);
  if (unlocking) play(unlockedSound, r.unlockedSoundField);
  else play(openSound, r.openSoundField);
  DoorOpen = true;
  startMoving();
  // Carving starts with the swing, while closing leaves it on until timerDoorclosed ends, so the
  // leaf stays carved out during both movements.
  carve(true);
  startSequence(timerDooropen());
}

template <DoorMember Member>
void OpenCloseDoor<Member>::closing() {
  const DoorRow& r = doorRow(Member);
  // The kitchen doors, the fridge and the glass doors have no close field. The field name is
  // chosen along with the clip so that the log line in play names the field that is really unset.
  const bool ownSound = !r.closeSoundField.empty();
  play(ownSound ? closeSound : openSound, ownSound ? r.closeSoundField : r.openSoundField);
  DoorOpen = false;
  startMoving();
  startSequence(timerDoorclosed());
}

template <DoorMember Member>
void OpenCloseDoor<Member>::rattle() {
  // Holds off update until timerDoorlocked clears it. The row's rattleWait should outlast the
  // locked clip: if the clip is still playing when the flag clears, the door rattles again.
  doorLocked = true;
  play(lockedSound, doorRow(Member).lockedSoundField);
  post("locked");
  startSequence(timerDoorlocked());
}

// Moving: nobody acts on the door until its sequence writes the follow-up tag.
template <DoorMember Member>
void OpenCloseDoor<Member>::startMoving() {
  const DoorBody body = doorRow(Member).body;
  object().setTag("Untagged");
  // Drawers match neither case here: they lose only their tag while they move and stay solid.
  if (moves(body)) DoorMoving = true;
  if (body == B::ColliderOff)
    if (engine::Collider* collider = ownCollider()) collider->setEnabled(false);
}

template <DoorMember Member>
engine::Sequence OpenCloseDoor<Member>::timerDooropen() {
  const DoorRow& r = doorRow(Member);
  co_await engine::waitSeconds(r.openWait);
  object().setTag(std::string(r.openTag));
  // Cleared for all members alike; it was set only for swinging ones. From here on, an object
  // entering the swing volume makes the door solid to it again.
  DoorMoving = false;
  if (r.body == B::ColliderOff)
    if (engine::Collider* collider = ownCollider()) collider->setEnabled(true);
  post("opened");
  if (!r.closesItself) co_return;
  // Counted from the end of the open wait. The back door gets its open tag after 1 s and plays the
  // close clip at about 4 s; update then notices that clip like any other, and the locked tag
  // follows about 1 s later.
  co_await engine::waitSeconds(kSelfCloseSeconds);
  if (auto* clips = object().getComponent<engine::ClipPlayer>()) clips->play(kInnerClose);
}

template <DoorMember Member>
engine::Sequence OpenCloseDoor<Member>::timerDoorclosed() {
  const DoorRow& r = doorRow(Member);
  co_await engine::waitSeconds(r.closeWait);
  object().setTag(std::string(r.closedTag));
  carve(false);
  // The small door's row leaves this out, so there only timerDoorlocked clears the flag.
  if (r.closeClearsLocked) doorLocked = false;
  DoorMoving = false;
  if (r.body == B::ColliderOff)
    if (engine::Collider* collider = ownCollider()) collider->setEnabled(true);
  post("closed");
}

template <DoorMember Member>
engine::Sequence OpenCloseDoor<Member>::timerDoorlocked() {
  co_await engine::waitSeconds(doorRow(Member).rattleWait);
  doorLocked = false;
}

template <DoorMember Member>
void OpenCloseDoor<Member>::swingVolumeEntered(engine::SceneObject& other) {
  const DoorBody body = doorRow(Member).body;
  // Cupboards, the fridge, glass doors and drawers stop here, since their colliders are handled by
  // startMoving or left alone.
  if (!moves(body)) return;
  const bool player = other.compareTag(kPlayerTag);
  if (body == B::SmallSwing && !player) return;
  engine::Collider* door = ownCollider();
  engine::Collider* entering = colliderOf(other);
  if (!door || !entering) return;
  // At rest, whoever enters is made solid to the door again, which undoes an earlier pass. While
  // the door moves only the player is let through; for others the pair stays as it was. Leaving
  // the volume changes nothing, so the ignored pair lasts until an entry at rest.
  if (!DoorMoving) engine::PhysicsWorld::of(*this).ignoreCollision(*door, *entering, false);
  else if (player) engine::PhysicsWorld::of(*this).ignoreCollision(*door, *entering, true);
}

template <DoorMember Member>
void OpenCloseDoor<Member>::play(const engine::SoundClip* clip, std::string_view field) {
  auto* source = object().getComponent<engine::AudioSource>();
  // A missing clip or sound source costs only the sound: it is logged and the door carries on. The
  // field argument serves that log line alone.
  if (clip && source) {
    source->playOneShot(*clip);
    return;
  }
  engine::logLine("doors", engine::describe(*this) + ": " +
                               (clip ? std::string("no sound source on its object") : std::string(field) + " is not set") +
                               ", so it plays no sound");
}

template <DoorMember Member>
void OpenCloseDoor<Member>::carve(bool on) {
  // Does nothing for the second kitchen door, the drawers, the trunk and the bonnet, whose rows
  // have no obstacle, or where Innerdoor is unset.
  if (doorRow(Member).hasObstacle && Innerdoor) Innerdoor->carve = on;
}

template <DoorMember Member>
void OpenCloseDoor<Member>::post(std::string_view what) {
  // Gives lines such as "door Loda3 opened"; the last word is "opened", "closed" or "locked".
  engine().journal().post("door " + std::string(doorPieceName(object())) + " " + std::string(what));
}

// The door's own solid collider.
template <DoorMember Member>
engine::Collider* OpenCloseDoor<Member>::ownCollider() const {
  // Trigger colliders are passed over, since they do not block. Whether the collider is enabled is
  // not asked, because the timers look it up again here to switch it back on.
  for (engine::Collider* collider : object().getComponents<engine::Collider>())
    if (!collider->isTrigger) return collider;
  return nullptr;
}

// The template's member bodies exist only in this file and the header declares these
// instantiations extern. A new member needs its line in both places, or its uses fail to link.
template class OpenCloseDoor<DoorMember::Inner>;
template class OpenCloseDoor<DoorMember::Small>;
template class OpenCloseDoor<DoorMember::Attic>;
template class OpenCloseDoor<DoorMember::Back>;
template class OpenCloseDoor<DoorMember::Wardrobe>;
template class OpenCloseDoor<DoorMember::KitchenDoor1>;
template class OpenCloseDoor<DoorMember::Fridge>;
template class OpenCloseDoor<DoorMember::KitchenDoor2>;
template class OpenCloseDoor<DoorMember::Drawer1>;
template class OpenCloseDoor<DoorMember::Drawer2>;
template class OpenCloseDoor<DoorMember::GlassHallL>;
template class OpenCloseDoor<DoorMember::GlassHallR>;
template class OpenCloseDoor<DoorMember::GlassLivingL>;
template class OpenCloseDoor<DoorMember::GlassLivingR>;
template class OpenCloseDoor<DoorMember::Trunk>;
template class OpenCloseDoor<DoorMember::Bonnet>;

// A member left out here would not reach the registry through this function, even with its row,
// name and instantiation in place.
void registerDoorFamily(engine::ComponentRegistry& registry) {
  OpenCloseDoors::registerType(registry);
  OpenCloseSmallDoors::registerType(registry);
  OpenCloseDoorVind::registerType(registry);
  OpenCloseBackdoor::registerType(registry);
  OpenCloseGarde1::registerType(registry);
  OpenCloseKitchenDoor1::registerType(registry);
  OpenCloseKyl::registerType(registry);
  OpenCloseKitchenDoor2::registerType(registry);
  OpenCloseLoda1::registerType(registry);
  OpenCloseLoda2::registerType(registry);
  openCloseVitrindoorL::registerType(registry);
  openCloseVitrindoorR::registerType(registry);
  openCloseVitrindoorVRL::registerType(registry);
  openCloseVitrindoorVRR::registerType(registry);
  openCloseBaklucka::registerType(registry);
  openCloseMotorhuv::registerType(registry);
}

}  // namespace brekka
