// The secret door's volume in its crack: the player squeezing in swings the door open, its
// sound plays and the volume is gone; nobody else sets it off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doors/openSecretDoorTrigger.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/AudioRig.h"
#include "tests/support/ClipPlayers.h"
#include "tests/support/JournalTexts.h"

namespace {

using engine::SceneObject;

// The door "SecretDoor" with its two clips, its hidden sound "SecretDoorSound", the volume
// "SecretDoorTrigger" (1 m cube at the origin) and a walker 5 m off it with the given tag.
struct Crack {
  explicit Crack(const std::string& walkerTag) {
    // The physics world goes in before the scene is built, because both the trigger volume and the
    // walker's mover work through it.
    rig.driver.engine().addSystem<engine::PhysicsWorld>();
    rig.scene().beginBuild();
    door = &rig.scene().create("SecretDoor");
    testing_support::addClips(rig.driver.engine(), *door, {"SecretDoorOpenLittle", "SecretDoorOpen"}, 1.5f);
    sound = &rig.scene().create("SecretDoorSound");
    // The sound is hidden before its source is added, so a later start of "swing" can be put down
    // to the trigger showing this object.
    sound->setActive(false);
    sound->addComponent<engine::AudioSource>().clip = &swing;
    volume = &rig.scene().create("SecretDoorTrigger");
    auto& box = volume->addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    auto& trigger = volume->addComponent<brekka::openSecretDoorTrigger>();
    trigger.door = door;
    trigger.doorljud = sound;
    // The trigger is handed its own object as the volume to remove, so it takes itself out of the
    // scene when it opens the door.
    trigger.doorTrigger = volume;
    walker = &rig.scene().create("Walker");
    walker->setTag(walkerTag);
    walker->addComponent<engine::CharacterMover>();
    // The walker is moved off before the build ends, so no test begins with it inside the volume,
    // which reaches only 0.5 m from the origin.
    away();
    rig.scene().endBuild();
    rig.driver.frames(2);
  }
  // The walker is set down in the volume rather than walked there, and the three frames give
  // physics and the trigger time to notice it.
  void in() { walker->transform().setPosition({0, 0, 0}); rig.driver.frames(3); }
  void away() { walker->transform().setPosition({0, 0, 5}); rig.driver.frames(3); }
  bool swinging() const { return door->getComponent<engine::ClipPlayer>()->isPlaying("SecretDoorOpen"); }

  testing_support::AudioRig rig{50.0};
  engine::SoundClip swing = testing_support::clipOf(2.0, "swing");
  SceneObject* door = nullptr;
  SceneObject* sound = nullptr;
  // Once the door has opened, the scene no longer finds this object by name, so tests ask the
  // scene and do not follow this pointer.
  SceneObject* volume = nullptr;
  SceneObject* walker = nullptr;
};

TEST(SecretDoor, OnlyThePlayerInTheCrackSwingsItOpen) {
  struct Case {
    const char* tag;
    bool opens;
  };
  for (const Case c : {Case{"Player", true}, Case{"brekka", false}, Case{"Untagged", false}}) {
    SCOPED_TRACE(c.tag);
    Crack crack(c.tag);
    crack.in();
    EXPECT_EQ(crack.swinging(), c.opens);
    EXPECT_EQ(crack.sound->activeSelf(), c.opens);
    EXPECT_EQ(crack.rig.backend->startedCount("swing"), c.opens ? 1u : 0u) << "the sound plays as it is shown";
    EXPECT_EQ(crack.rig.scene().find("SecretDoorTrigger") == nullptr, c.opens) << "the volume goes once it opened";
    EXPECT_FALSE(crack.door->getComponent<engine::ClipPlayer>()->isPlaying("SecretDoorOpenLittle"));
    EXPECT_EQ(testing_support::journalTexts(crack.rig.driver.engine()),
              c.opens ? std::vector<std::string>{"secret door opens"} : std::vector<std::string>{});
  }
}

TEST(SecretDoor, SwingsOpenOnceThoughThePlayerComesBack) {
  Crack crack("Player");
  crack.in();
  ASSERT_TRUE(crack.swinging());
  // Stopping the clip matters: if it still ran from the first entry, the later check could not
  // tell that from a second start.
  crack.door->getComponent<engine::ClipPlayer>()->stop();
  crack.away();
  crack.in();
  EXPECT_FALSE(crack.swinging()) << "the volume is gone: nothing plays the clip again";
  EXPECT_EQ(crack.rig.backend->startedCount("swing"), 1u);
  // The journal is read only here, so the count of one covers both entries.
  EXPECT_EQ(testing_support::journalTexts(crack.rig.driver.engine()).size(), 1u);
}

}  // namespace
