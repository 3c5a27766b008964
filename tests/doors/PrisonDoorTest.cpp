// The prison door on a small fixture: who may open the locked door (Brekka, once, only while she
// sees, chases or hears), one pin knocked out doing nothing, and the loose door's end.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "doors/doorSwingVolume.h"
#include "doors/prisonDoorOpenClose.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/FrameDriver.h"

namespace {

using brekka::prisonDoorOpenClose;
using engine::SceneObject;

// A shut, locked cell door (kinematic body, clips, swing volume), the volume before the cell and
// Brekka with a disabled brain, 5 m away.
struct Cell {
  // Tests the cell door by bringing Brekka to it, or by setting its pin flags, and letting frames
  // run. Cell finishes its setup with the close clip, so each test starts from a door that has
  // locked itself. brekkaAtTheDoor moves her in and out of the swing volume, and opening tells
  // whether the open clip is playing. Her brain is disabled and only carries the flags that the
  // tests set and the door acts on.
  Cell() {
    driver.engine().addSystem<engine::PhysicsWorld>();
    driver.engine().addSystem<engine::AudioWorld>(std::make_unique<engine::NullAudioBackend>());
    driver.scene().beginBuild();
    front = &driver.scene().create("PrisonDoorTrigger");
    door = &driver.scene().create("Door");
    auto& clips = door->addComponent<engine::ClipPlayer>();
    for (auto* c : {&open, &close, &locked}) clips.clips.push_back(c);
    door->addComponent<engine::AudioSource>().playOnAwake = false;
    door->addComponent<engine::BoxCollider>().size = {1.8f, 3.3f, 0.1f};
    door->addComponent<engine::RigidBody>().isKinematic = true;
    SceneObject& swing = driver.scene().create("SwingVolume", &door->transform());
    auto& volume = swing.addComponent<engine::BoxCollider>();
    volume.size = {1.8f, 3.3f, 1.0f};
    volume.isTrigger = true;
    swing.addComponent<brekka::doorSwingVolume>();
    her = &driver.scene().create("BrekkaParent");
    her->setTag("brekka");
    her->transform().setPosition({0, 0, 5});
    her->addComponent<engine::BoxCollider>().size = {0.8f, 2.0f, 0.8f};
    her->addComponent<engine::RigidBody>().isKinematic = true;
    brain = &her->addComponent<brekka::EnemyAIBrekka>();
    brain->setEnabled(false);
    cell = &door->addComponent<prisonDoorOpenClose>();
    cell->doorTrigger = front;
    cell->brekka = her;
    driver.scene().endBuild();
    driver.step();
    // The locked tag comes from the door reacting to this clip, not from the fixture. The 1.5 s
    // leave room for the 1 s clip to finish.
    clips.play("prisondoorClose");
    driver.seconds(1.5);
  }
  // At 5 m her box ends at z 4.6, far from the volume's edge at 0.5; at 0 she stands inside it.
  // The ten frames let the door react before the test looks.
  void brekkaAtTheDoor(bool there) {
    her->transform().setPosition({0, 0, there ? 0.0f : 5.0f});
    driver.seconds(0.2);
  }
  bool opening() const { return door->getComponent<engine::ClipPlayer>()->isPlaying("prisondoorOpen"); }

  testing_support::FrameDriver driver{50.0};
  engine::AnimationClip open{"prisondoorOpen", 1.0f, engine::WrapMode::Hold};
  engine::AnimationClip close{"prisondoorClose", 1.0f, engine::WrapMode::Hold};
  engine::AnimationClip locked{"prisondoorLocked", 0.5f};
  SceneObject* door = nullptr;
  SceneObject* front = nullptr;
  SceneObject* her = nullptr;
  brekka::EnemyAIBrekka* brain = nullptr;
  prisonDoorOpenClose* cell = nullptr;
};

TEST(PrisonDoor, TheCloseClipLocksItAndBrekkaOpensItOnlyWhileSheSeesChasesOrHears) {
  struct Case {
    const char* what;
    // A pointer to the brain's flag, so one loop can set a different flag in each case. Null means
    // none is set.
    bool brekka::EnemyAIBrekka::*flag;
    bool opens;
  };
  for (const Case& c : {Case{"sees", &brekka::EnemyAIBrekka::seePlayer, true},
                        Case{"chases", &brekka::EnemyAIBrekka::brekkaIsFollow, true},
                        Case{"hears", &brekka::EnemyAIBrekka::brekkaHearObject, true},
                        Case{"walks her round", nullptr, false}}) {
    SCOPED_TRACE(c.what);
    // A new cell for each case, because a door she has opened once would refuse her in the next.
    Cell t;
    EXPECT_EQ(t.door->tag(), prisonDoorOpenClose::kLockedTag);
    EXPECT_FALSE(t.cell->DoorOpen);
    // Switched on by hand, like playerInPrison below, so the checks can see an opening clear both
    // and a refusal leave both as they were.
    t.front->setActive(true);
    t.brain->playerInPrison = true;
    if (c.flag) t.brain->*c.flag = true;
    t.brekkaAtTheDoor(true);
    EXPECT_EQ(t.opening(), c.opens);
    EXPECT_EQ(t.cell->doorOpenAgain, c.opens);
    EXPECT_EQ(t.front->activeSelf(), !c.opens);
    EXPECT_EQ(t.brain->playerInPrison, !c.opens);
  }
}

// Her wide reach volume meets the door's volume from the cell front: only she herself at the
// door opens it.
TEST(PrisonDoor, HerReachFromTheCellFrontDoesNotOpenIt) {
  Cell t;
  auto& reach = t.her->addComponent<engine::SphereCollider>();
  reach.radius = 3.5f;
  reach.isTrigger = true;
  reach.refresh();
  t.brain->seePlayer = true;
  // The volume's edge is 2.5 m from here, within the 3.5 m reach, while her own box ends at z 2.6
  // and stays clear of it.
  t.her->transform().setPosition({0.9f, 0, 3});
  t.driver.seconds(0.2);
  EXPECT_FALSE(t.opening());
  // The flag is unchanged and only her position differs, so the refusal above was due to where she
  // stood.
  t.brekkaAtTheDoor(true);
  EXPECT_TRUE(t.opening());
}

TEST(PrisonDoor, BrekkaOpensItOnceAGame) {
  Cell t;
  t.brain->seePlayer = true;
  t.brekkaAtTheDoor(true);
  // Fatal, because the rest proves nothing unless she has used up her one opening.
  ASSERT_TRUE(t.opening());
  t.driver.seconds(1.5);
  EXPECT_EQ(t.door->tag(), "Untagged") << "opened, the door writes no tag";
  t.door->getComponent<engine::ClipPlayer>()->play("prisondoorClose");
  t.driver.seconds(1.5);
  ASSERT_EQ(t.door->tag(), prisonDoorOpenClose::kLockedTag);
  // She has stood in the volume since the first opening, so she is taken out first to make her
  // return a new entry.
  t.brekkaAtTheDoor(false);
  t.brekkaAtTheDoor(true);
  EXPECT_FALSE(t.opening()) << "a second lock-in is left only through the pins";
}

TEST(PrisonDoor, OnePinDoesNothingAndBothLetTheDoorFallAndGo) {
  Cell t;
  t.cell->sprint1Bort = true;
  // Longer than the 2 s after which two pins release the body, so a countdown started by one pin
  // would show.
  t.driver.seconds(3.0);
  EXPECT_FALSE(t.cell->doorFree);
  EXPECT_TRUE(t.door->getComponent<engine::RigidBody>()->isKinematic);
  t.cell->sprint2Bort = true;
  // doorFree is set within a frame of the second pin, well before the body is released.
  t.driver.step();
  EXPECT_TRUE(t.cell->doorFree);
  // Counted from the second pin, this check falls at about 1.92 s and the next at about 2.12 s, on
  // either side of the release.
  t.driver.seconds(1.9);
  EXPECT_TRUE(t.door->getComponent<engine::RigidBody>()->isKinematic) << "it comes loose 2 s after the second pin";
  t.driver.seconds(0.2);
  EXPECT_FALSE(t.door->getComponent<engine::RigidBody>()->isKinematic);
  EXPECT_FALSE(t.front->activeSelf());
  EXPECT_EQ(t.door->tag(), "Untagged");
  // Brings the time since the second pin to about 17.3 s, just past the removal.
  t.driver.seconds(15.2);
  EXPECT_EQ(t.driver.scene().find("Door"), nullptr) << "gone 17 s after the second pin";
}

}  // namespace
