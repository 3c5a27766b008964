// The door family on a small fixture: each member's row (clips, tags, waits, sounds, collider,
// carving), the locked rattle, the self-closing doors and the player passing a swinging door.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "doors/OpenCloseDoors.h"
#include "doors/doorSwingVolume.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/JournalTexts.h"

namespace {

using brekka::DoorBody;
using brekka::DoorMember;
using engine::SceneObject;

// Checks the doors by playing clips on a door's ClipPlayer and watching what the member then does
// to tag, obstacle, collider and sounds. DoorRoom builds a whole scene for one DoorMember;
// openAndClose drives it through a full cycle and returns a Seen, which the large table compares
// with literal expectations. Other tests pin down a wait by sampling shortly before and shortly
// after it ends. Time moves only through the driver, 0.02 s a frame, so the order of playClip,
// step and seconds is the timeline. The registration test needs no scene, just a registry.
constexpr double kFps = 50.0;

// A room with one door piece "Piece" whose moving part "Door" carries the member `M`: a clip
// player with the row's clips, a silent sound source, a solid leaf collider, an obstacle and a
// child swing volume. Each sound field gets a clip of its own name.
template <DoorMember M>
struct DoorRoom {
  // An empty tag means the row's own closed tag; a test passes one only to start with a locked
  // door.
  explicit DoorRoom(std::string tag = "") : row(brekka::doorRow(M)) {
    physics = &driver.engine().addSystem<engine::PhysicsWorld>();
    auto recording = std::make_unique<engine::NullAudioBackend>();
    // The raw pointer is taken before ownership moves into the AudioWorld, because played() still
    // has to read the backend's counts.
    backend = recording.get();
    driver.engine().addSystem<engine::AudioWorld>(std::move(recording));
    driver.scene().beginBuild();
    SceneObject& piece = driver.scene().create("Piece");
    door = &driver.scene().create("Door", &piece.transform());
    door->setTag(tag.empty() ? std::string(row.closedTag) : tag);
    auto& clips = door->addComponent<engine::ClipPlayer>();
    // The player is given the addresses of the fixture's own clip members, so the room must stay
    // where it was built.
    for (auto* c : {&open, &close, &locked, &innerClose}) clips.clips.push_back(c);
    door->addComponent<engine::AudioSource>().playOnAwake = false;
    leaf = &door->addComponent<engine::BoxCollider>();
    leaf->size = {1.8f, 3.3f, 0.1f};
    SceneObject& swing = driver.scene().create("SwingVolume", &door->transform());
    swing.setLayer(10);
    auto& volume = swing.addComponent<engine::BoxCollider>();
    // The volume shares the leaf's centre but is 1.0 m deep against 0.1 m, so it reaches 0.45 m
    // further on either side and a body can overlap it before touching the leaf.
    volume.size = {1.8f, 3.3f, 1.0f};
    volume.isTrigger = true;
    swing.addComponent<brekka::doorSwingVolume>();
    obstacle = &door->addComponent<engine::NavObstacle>();
    member = &door->addComponent<brekka::OpenCloseDoor<M>>();
    // Set for every member, also those whose row leaves carving alone, so that a carve still false
    // after opening means the member did not touch it.
    member->Innerdoor = obstacle;
    member->openSound = &openSound;
    member->closeSound = &closeSound;
    member->lockedSound = &lockedSound;
    member->unlockedSound = &unlockedSound;
    driver.scene().endBuild();
    // One frame passes here, so a test plays its first clip on a scene that is already running.
    driver.step();
  }

  void playClip(std::string_view clip) { door->getComponent<engine::ClipPlayer>()->play(clip); }
  void seconds(double s) { driver.seconds(s); }
  // Sounds are told apart by name alone. If two fields shared a name their counts would merge, and
  // the table could no longer tell a close sound from a repeated open sound.
  std::size_t played(const engine::SoundClip& clip) const { return backend->startedCount(clip.name()); }
  std::vector<std::string> journal() { return testing_support::journalTexts(driver.engine(), "door "); }

  // Must stay declared ahead of the clips: members are initialised in declaration order, and open,
  // close and locked take their names from it.
  const brekka::DoorRow& row;
  testing_support::FrameDriver driver{kFps};
  engine::PhysicsWorld* physics = nullptr;
  engine::NullAudioBackend* backend = nullptr;
  engine::AnimationClip open{std::string(row.openClip), 1.0f, engine::WrapMode::Hold};
  engine::AnimationClip close{std::string(row.closeClip), 1.0f, engine::WrapMode::Hold};
  // A row without a locked clip still gets a named one, "none", so that all rooms hold the same
  // four clips.
  engine::AnimationClip locked{row.lockedClip.empty() ? "none" : std::string(row.lockedClip), 0.5f};
  // Given to every room, whatever the row's close clip is called, so InnerdoorClose is there to be
  // started by name.
  engine::AnimationClip innerClose{"InnerdoorClose", 1.0f, engine::WrapMode::Hold};
  engine::SoundClip openSound = testing_support::clipOf(0.3, "open");
  engine::SoundClip closeSound = testing_support::clipOf(0.3, "close");
  engine::SoundClip lockedSound = testing_support::clipOf(0.3, "rattle");
  engine::SoundClip unlockedSound = testing_support::clipOf(0.3, "unlock");
  SceneObject* door = nullptr;
  engine::BoxCollider* leaf = nullptr;
  engine::NavObstacle* obstacle = nullptr;
  brekka::OpenCloseDoor<M>* member = nullptr;
};

// What a member shows at the steps of one open and close.
struct Seen {
  // Sampled one frame into the opening, after the open wait and after the close wait.
  std::string tagMoving, tagOpen, tagClosed;
  // The collider is read twice, one frame into the opening and after the open wait, so one that is
  // switched off and then restored shows as false, true.
  bool carvesOpen, carvesClosed, colliderWhileOpening, colliderOpen;
  std::size_t openSounds, closeSounds;
  std::vector<std::string> journal;
};

// Runs one room through opening and closing with the row's own clip names and waits. A changed
// wait is therefore followed here automatically, while the expected tags stay literal in the
// table.
template <DoorMember M>
Seen openAndClose() {
  DoorRoom<M> room;
  Seen seen;
  room.playClip(room.row.openClip);
  room.driver.step();
  seen.tagMoving = room.door->tag();
  seen.colliderWhileOpening = room.leaf->enabled();
  // The wait is counted on top of the frame already stepped: a wait of 0.5 s would be sampled 0.52
  // s after the play, just past its end.
  room.seconds(room.row.openWait);
  seen.tagOpen = room.door->tag();
  seen.carvesOpen = room.obstacle->carve;
  seen.colliderOpen = room.leaf->enabled();
  room.playClip(room.row.closeClip);
  room.driver.step();
  // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and this one
  // returns Seen.
  EXPECT_EQ(room.door->tag(), "Untagged");
  room.seconds(room.row.closeWait);
  seen.tagClosed = room.door->tag();
  seen.carvesClosed = room.obstacle->carve;
  // Read after the whole cycle, so the counts cover opening and closing together.
  seen.openSounds = room.played(room.openSound);
  seen.closeSounds = room.played(room.closeSound);
  seen.journal = room.journal();
  return seen;
}

// Expected results for one member. M is a template argument, so each entry stores a pointer to its
// own openAndClose instantiation; their common signature lets one loop run them all.
struct Case {
  const char* name;
  Seen (*run)();
  const char* openTag;
  const char* closedTag;
  // Whether carving is expected while the door is open. After closing it is expected off either
  // way.
  bool obstacle;
  // Whether the leaf collider is expected off during the opening swing.
  bool colliderOff;
  bool ownCloseSound;  // false: the close plays the open sound again
};

// Covers the fourteen members that wait for a close clip; Attic and Back, which close by
// themselves, have their own test below.
TEST(DoorFamily, EveryMemberOpensAndClosesByItsRow) {
  const Case cases[] = {
      {"OpenCloseDoors", openAndClose<DoorMember::Inner>, "innerdoorOpen", "innerdoorClosed", true, false, true},
      {"OpenCloseSmallDoors", openAndClose<DoorMember::Small>, "smalldoorOpen", "smalldoorClosed", true, false, true},
      {"OpenCloseGarde1", openAndClose<DoorMember::Wardrobe>, "garde1Open", "garde1Closed", true, true, true},
      {"OpenCloseKitchenDoor1", openAndClose<DoorMember::KitchenDoor1>, "kitchenDoor1Open", "kitchenDoor1Closed", true,
       true, false},
      {"OpenCloseKyl", openAndClose<DoorMember::Fridge>, "kylOpen", "kylClosed", true, true, false},
      {"OpenCloseKitchenDoor2", openAndClose<DoorMember::KitchenDoor2>, "kitchenDoor2Open", "kitchenDoor2Closed", false,
       true, false},
      {"OpenCloseLoda1", openAndClose<DoorMember::Drawer1>, "loda1Open", "loda1Closed", false, false, true},
      {"OpenCloseLoda2", openAndClose<DoorMember::Drawer2>, "loda2Open", "loda2Closed", false, false, true},
      {"openCloseVitrindoorL", openAndClose<DoorMember::GlassHallL>, "vitrindoorLopen", "vitrindoorLclosed", true, true,
       false},
      {"openCloseVitrindoorR", openAndClose<DoorMember::GlassHallR>, "vitrindoorRopen", "vitrindoorRclosed", true, true,
       false},
      {"openCloseVitrindoorVRL", openAndClose<DoorMember::GlassLivingL>, "vitrindoorVRLopen", "vitrindoorVRLclosed",
       true, true, false},
      {"openCloseVitrindoorVRR", openAndClose<DoorMember::GlassLivingR>, "vitrindoorVRRopen", "vitrindoorVRRclosed",
       true, true, false},
      {"openCloseBaklucka", openAndClose<DoorMember::Trunk>, "bakluckaOpen", "bakluckaClosed", false, false, true},
      {"openCloseMotorhuv", openAndClose<DoorMember::Bonnet>, "motorhuvOpen", "motorhuvClosed", false, false, true},
  };
  for (const Case& c : cases) {
    // The assertions are shared by all entries, so without the trace a failure would not say which
    // member broke.
    SCOPED_TRACE(c.name);
    const Seen seen = c.run();
    EXPECT_EQ(seen.tagMoving, "Untagged");
    EXPECT_EQ(seen.tagOpen, c.openTag);
    EXPECT_EQ(seen.tagClosed, c.closedTag);
    EXPECT_EQ(seen.carvesOpen, c.obstacle);
    EXPECT_FALSE(seen.carvesClosed);
    EXPECT_EQ(seen.colliderWhileOpening, !c.colliderOff);
    EXPECT_TRUE(seen.colliderOpen) << "the collider is back once the door stands";
    // A member without its own close sound starts the open sound for both halves, giving 2 open
    // starts and 0 close starts instead of 1 and 1.
    EXPECT_EQ(seen.openSounds, c.ownCloseSound ? 1u : 2u);
    EXPECT_EQ(seen.closeSounds, c.ownCloseSound ? 1u : 0u);
    // The whole list is compared, so a movement reported twice fails as well. The name in it is
    // the parent's, Piece, not that of the moving part.
    EXPECT_EQ(seen.journal, (std::vector<std::string>{"door Piece opened", "door Piece closed"}));
  }
}

TEST(DoorFamily, TheFollowUpTagWaitsForTheSequence) {
  DoorRoom<DoorMember::Wardrobe> wardrobe;
  wardrobe.playClip("Garde1Open");
  wardrobe.seconds(0.4);
  EXPECT_EQ(wardrobe.door->tag(), "Untagged");
  wardrobe.seconds(0.2);
  EXPECT_EQ(wardrobe.door->tag(), "garde1Open");

  DoorRoom<DoorMember::Inner> inner;
  inner.playClip("InnerdoorOpen");
  inner.seconds(0.9);
  EXPECT_EQ(inner.door->tag(), "Untagged");
  EXPECT_TRUE(inner.obstacle->carve) << "carving starts with the swing";
  inner.seconds(0.2);
  EXPECT_EQ(inner.door->tag(), "innerdoorOpen");
  inner.driver.step();
  EXPECT_EQ(inner.played(inner.openSound), 1u) << "a clip noticed again while open does nothing";
}

// Three plays, two rattles: the one at 0 s sounds, the repeat at 0.3 s is swallowed, and the one
// at 1.1 s sounds again. The journal gets an entry per rattle, not per play.
TEST(DoorFamily, ALockedDoorRattlesOncePerSecondAndKeepsItsTag) {
  DoorRoom<DoorMember::Inner> room("innerdoorLocked");
  room.playClip("InnerdoorLocked");
  room.seconds(0.3);
  room.playClip("InnerdoorLocked");
  room.seconds(0.3);
  EXPECT_EQ(room.played(room.lockedSound), 1u);
  EXPECT_EQ(room.door->tag(), "innerdoorLocked");
  // Brings the clock to 1.1 s. The 0.5 s clip played at 0.3 s has run its length by then, so the
  // third play is a fresh start.
  room.seconds(0.5);
  room.playClip("InnerdoorLocked");
  room.driver.step();
  EXPECT_EQ(room.played(room.lockedSound), 2u) << "a second after the first rattle it rattles again";
  EXPECT_EQ(room.journal(), (std::vector<std::string>{"door Piece locked", "door Piece locked"}));
  EXPECT_FALSE(room.member->DoorOpen);
}

// The tag at the start decides the sound: from innerdoorLocked the opening starts the unlock sound
// in place of the open one. Once the tag is innerdoorOpen, the locked clip brings no rattle.
TEST(DoorFamily, OpeningALockedDoorPlaysTheUnlockAndAnOpenDoorNeverRattles) {
  DoorRoom<DoorMember::Inner> room("innerdoorLocked");
  room.seconds(1.0);
  room.playClip("InnerdoorOpen");
  room.seconds(1.1);
  EXPECT_EQ(room.played(room.unlockedSound), 1u);
  EXPECT_EQ(room.played(room.openSound), 0u);
  EXPECT_EQ(room.door->tag(), "innerdoorOpen");
  room.playClip("InnerdoorLocked");
  room.seconds(0.5);
  EXPECT_EQ(room.played(room.lockedSound), 0u);
}

// Only the opening clip is played by the test; the closing comes from the member. The door is open
// at 3.9 s, moving at 4.1 s, and at 5.1 s it carries the locked tag, not the closed one.
TEST(DoorFamily, TheAtticAndBackDoorsShutAndLockThemselvesFourSecondsAfterOpening) {
  // The two rooms are different types, hence the auto parameter. It is a reference because a room
  // hands out addresses of its own members.
  auto check = [](auto& room) {
    room.playClip("InnerdoorOpen");
    room.seconds(3.9);
    EXPECT_EQ(room.door->tag(), "innerdoorOpen");
    room.seconds(0.2);
    EXPECT_EQ(room.door->tag(), "Untagged") << "closing";
    room.seconds(1.0);
    EXPECT_EQ(room.door->tag(), "innerdoorLocked");
    EXPECT_FALSE(room.obstacle->carve);
    EXPECT_EQ(room.played(room.closeSound), 1u);
  };
  {
    SCOPED_TRACE("OpenCloseDoorVind");
    DoorRoom<DoorMember::Attic> attic("innerdoorLocked");
    check(attic);
  }
  {
    SCOPED_TRACE("OpenCloseBackdoor");
    DoorRoom<DoorMember::Back> back("innerdoorLocked");
    check(back);
  }
}

// The repeat at 1.1 s, late enough for the inner door to rattle again, is still swallowed here. By
// about 1.44 s a second rattle has started, so this member's wait ends between the two.
TEST(DoorFamily, TheAtticDoorRattleLastsLonger) {
  DoorRoom<DoorMember::Attic> room("innerdoorLocked");
  room.playClip("InnerdoorLocked");
  room.seconds(1.1);
  room.playClip("InnerdoorLocked");
  room.driver.step();
  EXPECT_EQ(room.played(room.lockedSound), 1u);
  room.seconds(0.3);
  room.playClip("InnerdoorLocked");
  room.driver.step();
  EXPECT_EQ(room.played(room.lockedSound), 2u);
}

// The player enters the swing volume twice. The first entry comes right after the swing starts,
// and leaf and mover ignore each other; the second comes more than 1.2 s later, when the door
// stands, and they collide again. Stepping out in between makes the second visit a new entry.
TEST(DoorFamily, ThePlayerPassesASwingingDoorAndMeetsItAgainOnceItStands) {
  DoorRoom<DoorMember::Inner> room;
  room.driver.scene().beginBuild();
  SceneObject& player = room.driver.scene().create("Player");
  player.setTag("Player");
  // The volume ends 0.5 m from the door, so at 5 m the player is well outside and the overlap
  // begins only with the later move.
  player.transform().setPosition({0, 0, -5});
  auto& mover = player.addComponent<engine::CharacterMover>();
  room.driver.scene().endBuild();
  room.playClip("InnerdoorOpen");
  room.driver.step();
  player.transform().setPosition({0, 0, 0});
  // Gives physics a few frames to notice the moved player before the pair is queried.
  room.driver.frames(3);
  EXPECT_TRUE(room.physics->collisionIgnored(*room.leaf, mover)) << "walked into the swinging door";
  player.transform().setPosition({0, 0, -5});
  room.seconds(1.2);
  EXPECT_FALSE(room.member->DoorMoving);
  player.transform().setPosition({0, 0, 0});
  room.driver.frames(3);
  EXPECT_FALSE(room.physics->collisionIgnored(*room.leaf, mover)) << "the standing door is solid again";
}

// The box has a CharacterMover and makes the same move as the player above, but lacks the Player
// tag, so its collision with the swinging leaf stays on.
TEST(DoorFamily, ASmallDoorIgnoresAnyoneButThePlayer) {
  DoorRoom<DoorMember::Small> room;
  room.driver.scene().beginBuild();
  SceneObject& box = room.driver.scene().create("Box");
  box.transform().setPosition({0, 0, -5});
  auto& mover = box.addComponent<engine::CharacterMover>();
  room.driver.scene().endBuild();
  room.playClip("SmallDoorOpen");
  room.driver.step();
  box.transform().setPosition({0, 0, 0});
  room.driver.frames(3);
  EXPECT_FALSE(room.physics->collisionIgnored(*room.leaf, mover));
}

// Covers both ends of the climb: the leaf passes Hinge and arrives at Door7, while BastuDoor has
// no parent and yields its own name.
TEST(DoorFamily, DoorPieceNamesClimbPastTheMovingPartAndItsHinge) {
  testing_support::FrameDriver driver;
  SceneObject& wardrobe = driver.scene().create("Door7");
  SceneObject& hinge = driver.scene().create("Hinge", &wardrobe.transform());
  SceneObject& leaf = driver.scene().create("Door", &hinge.transform());
  SceneObject& sauna = driver.scene().create("BastuDoor");
  EXPECT_EQ(brekka::doorPieceName(leaf), "Door7");
  EXPECT_EQ(brekka::doorPieceName(sauna), "BastuDoor");
}

}  // namespace

namespace {

// Each member registers under its own name with the fields of its kind only, and names the
// clips it watches for the scene checker.
TEST(DoorFamilyRegistration, EachMemberHasItsOwnNameFieldsAndClips) {
  engine::ComponentRegistry registry;
  brekka::registerDoorFamily(registry);
  struct Row {
    const char* type;
    // The lacks list catches a member registered with the fields of another kind, which the has
    // list alone would let through.
    std::vector<const char*> has, lacks;
    const char* clip;
  };
  // A sample of seven members with differing field sets.
  const Row rows[] = {
      {"OpenCloseDoors", {"DoorOpen", "DoorMoving", "Innerdoor", "doorOpen", "doorClose", "doorLockedLjud",
                          "doorUnLockedLjud", "doorLocked"}, {"doorLjud"}, "InnerdoorLocked"},
      {"OpenCloseSmallDoors", {"DoorMoving", "Innerdoor", "doorLockedLjud"}, {"doorUnLockedLjud"}, "SmallDoorLocked"},
      {"OpenCloseGarde1", {"DoorOpen", "Innerdoor", "doorLjud", "doorLjud2"}, {"DoorMoving", "doorOpen"}, "Garde1Open"},
      {"OpenCloseKitchenDoor2", {"DoorOpen", "doorLjud"}, {"Innerdoor", "doorLjud2"}, "KitchenDoor2Close"},
      {"OpenCloseLoda2", {"DoorOpen", "LodaUt", "LodaIn"}, {"Innerdoor", "doorLjud"}, "Loda2Open"},
      {"openCloseVitrindoorR", {"Innerdoor", "doorLjud"}, {"DoorMoving"}, "VitrindoorHallOpen"},
      {"openCloseBaklucka", {"DoorMoving", "doorOpen", "doorUnLockedLjud", "doorLocked"}, {"Innerdoor"}, "bakluckaOpen"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    const engine::ComponentType* type = registry.find(r.type);
    // Fatal, because the checks below dereference type. A missing name ends the test here and
    // leaves the later rows unchecked.
    ASSERT_NE(type, nullptr);
    for (const char* f : r.has) EXPECT_NE(type->field(f), nullptr) << f;
    for (const char* f : r.lacks) EXPECT_EQ(type->field(f), nullptr) << f;
    EXPECT_NE(std::find(type->needs.clips.begin(), type->needs.clips.end(), r.clip), type->needs.clips.end());
  }
  // Names without a row above are checked only for being registered, not for their fields or
  // clips.
  for (std::string_view name : brekka::kDoorMemberNames) EXPECT_NE(registry.find(name), nullptr) << name;
}

}  // namespace
