// The loose props and the sauna bar on a small fixture: a prop set loose by the player's first
// touch only, the player's push (along the way walked, never down onto what is stood on), and
// the bar knocked off by the striker, once.

#include <gtest/gtest.h>

#include <memory>

#include "doors/LooseProps.h"
#include "doors/bomDestroyTrigger.h"
#include "doors/pushRigidbody.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FrameDriver.h"

namespace {

using engine::SceneObject;

// A floor, the player (character mover and pushRigidbody) at the origin and a 0.6 m box `Prop`
// standing 2 m ahead, kinematic, with a volume a little larger than itself.
struct Room {
  // Runs physics on small scenes to check when a kinematic body is let go and what moves it
  // afterwards. Room puts a floor, a player and a prop together; walk moves the player one step a
  // frame, and the tests read the body's kinematic flag, the prop's position and the number of
  // sounds started. The bar test builds its own scene, since it needs a striker and Brekka's flag
  // instead of a walking player. In both, a trigger volume larger than the solid box notices the
  // touch, and the tag of the touching object decides whether it counts.
  Room() {
    driver.engine().addSystem<engine::PhysicsWorld>();
    auto recording = std::make_unique<engine::NullAudioBackend>();
    backend = recording.get();
    driver.engine().addSystem<engine::AudioWorld>(std::move(recording));
    driver.scene().beginBuild();
    SceneObject& floor = driver.scene().create("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>().size = {20, 1, 20};
    player = &driver.scene().create("Player");
    player->setTag("Player");
    player->transform().setPosition({0, 1.1f, 0});
    mover = &player->addComponent<engine::CharacterMover>();
    push = &player->addComponent<brekka::pushRigidbody>();
    prop = &driver.scene().create("Prop");
    prop->transform().setPosition({0, 0.3f, 2});
    prop->addComponent<engine::BoxCollider>().size = {0.6f, 0.6f, 0.6f};
    auto& volume = prop->addComponent<engine::BoxCollider>();
    // The box's near face is at z 1.7 and the volume's at 1.6, so a player walking along +z meets
    // the volume 0.1 m before the box.
    volume.size = {0.8f, 0.8f, 0.8f};
    volume.isTrigger = true;
    body = &prop->addComponent<engine::RigidBody>();
    body->isKinematic = true;
    loose = &prop->addComponent<brekka::disableKinematic>();
    loose->sound = &wobble;
    driver.scene().endBuild();
    driver.step();
  }
  // Walks the player along `step` (metres a frame) for `frames` frames.
  void walk(glm::vec3 step, int frames) {
    for (int i = 0; i < frames; ++i) {
      // Moved before the step, so that the frame works with the new position. At 50 frames a
      // second, 0.04 m a frame is 2 m/s.
      mover->move(step);
      driver.step();
    }
  }

  testing_support::FrameDriver driver{50.0};
  engine::NullAudioBackend* backend = nullptr;
  engine::SoundClip wobble = testing_support::clipOf(0.3, "wobble");
  SceneObject* player = nullptr;
  SceneObject* prop = nullptr;
  engine::CharacterMover* mover = nullptr;
  brekka::pushRigidbody* push = nullptr;
  engine::RigidBody* body = nullptr;
  brekka::disableKinematic* loose = nullptr;
};

TEST(LooseProps, ThePlayersFirstTouchSetsAPropLooseAndPushesItAlong) {
  Room r;
  r.player->setTag("Untagged");
  // 30 frames of 0.04 m make 1.2 m and the volume begins at z 1.6, so the mover's own radius has
  // to cover the last 0.4 m for this to be a touch.
  r.walk({0, 0, 0.04f}, 30);
  EXPECT_TRUE(r.body->isKinematic) << "only the player sets it loose";
  r.player->setTag("Player");
  // Back to the start, so the tagged walk approaches the volume anew.
  r.player->transform().setPosition({0, 1.1f, 0});
  r.walk({0, 0, 0.04f}, 40);
  EXPECT_FALSE(r.body->isKinematic);
  EXPECT_TRUE(r.loose->done);
  EXPECT_EQ(r.backend->startedCount("wobble"), 1u);
  // The prop stood at z 2, so it has to travel more than 0.2 m. The x check that follows holds the
  // push to the direction walked.
  EXPECT_GT(r.prop->transform().position().z, 2.2f) << "walking into it pushes it ahead";
  EXPECT_NEAR(r.prop->transform().position().x, 0.0f, 0.05f);
  r.player->transform().setPosition({0, 1.1f, 0});
  r.walk({0, 0, 0.04f}, 60);
  EXPECT_EQ(r.backend->startedCount("wobble"), 1u) << "later touches do nothing";
}

TEST(LooseProps, StandingOnALooseBoxAndWalkingDoesNotDriveIt) {
  Room r;
  // Freed by hand, so the test concerns the push alone and not the first touch.
  r.body->setKinematic(false);
  r.player->transform().setPosition({0, 0.6f + 1.5f, 2});
  r.driver.seconds(0.5);
  // Taken after half a second, so that any settling of the freed box is not counted as a push.
  const glm::vec3 before = r.prop->transform().position();
  // Each step goes 0.05 m down and 0.02 m forward. The forward part adds up to 0.6 m over 30
  // frames, so a box driven along would go far past the 0.1 m allowed.
  r.walk({0, -0.05f, 0.02f}, 30);
  const glm::vec3 after = r.prop->transform().position();
  EXPECT_LT(glm::distance(glm::vec2(after.x, after.z), glm::vec2(before.x, before.z)), 0.1f)
      << "a move mostly downward pushes nothing";
}

// The sauna door's bar, down, with Brekka barred in; a striker coming through its volume.
TEST(SaunaBar, TheStrikerKnocksItOffOnceAndItIsGoneTenSecondsLater) {
  testing_support::FrameDriver driver{50.0};
  driver.engine().addSystem<engine::PhysicsWorld>();
  auto recording = std::make_unique<engine::NullAudioBackend>();
  engine::NullAudioBackend* backend = recording.get();
  driver.engine().addSystem<engine::AudioWorld>(std::move(recording));
  engine::SoundClip drop = testing_support::clipOf(0.4, "drop");
  driver.scene().beginBuild();
  SceneObject& her = driver.scene().create("BrekkaParent");
  auto* brain = &her.addComponent<brekka::EnemyAIBrekka>();
  // The disabled brain is here for its bastuBomNere flag, which the knock has to clear.
  brain->setEnabled(false);
  brain->bastuBomNere = true;
  SceneObject& bar = driver.scene().create("BastuBom");
  bar.setTag("bastubomNere");
  bar.transform().setPosition({0, 1, 0});
  bar.addComponent<engine::BoxCollider>().size = {2.3f, 0.14f, 0.14f};
  auto& volume = bar.addComponent<engine::BoxCollider>();
  volume.size = {2.3f, 0.3f, 0.6f};
  volume.isTrigger = true;
  auto* body = &bar.addComponent<engine::RigidBody>();
  body->isKinematic = true;
  bar.addComponent<engine::AudioSource>().playOnAwake = false;
  auto& knock = bar.addComponent<brekka::bomDestroyTrigger>();
  knock.taBortPlanka = &drop;
  knock.brekka = &her;
  SceneObject& striker = driver.scene().create("Bat");
  striker.transform().setPosition({0, 1, 3});
  striker.addComponent<engine::BoxCollider>().size = {0.1f, 0.5f, 0.1f};
  striker.addComponent<engine::RigidBody>().isKinematic = true;
  driver.scene().endBuild();
  driver.step();
  // Puts the striker into the bar for ten frames and takes it 3 m away for another ten, so that
  // each call is a new entry into the volume.
  auto through = [&] {
    striker.transform().setPosition({0, 1, 0});
    driver.seconds(0.2);
    striker.transform().setPosition({0, 1, 3});
    driver.seconds(0.2);
  };
  through();
  EXPECT_TRUE(body->isKinematic) << "only the striker knocks it off";
  striker.setTag("bomdestroyer");
  through();
  EXPECT_FALSE(body->isKinematic);
  EXPECT_EQ(bar.tag(), "Untagged");
  EXPECT_FALSE(brain->bastuBomNere) << "the door is no longer barred";
  // The striker still has the right tag on this pass, so a drop count of 1 shows that the bar
  // reacts only once.
  through();
  EXPECT_EQ(backend->startedCount("drop"), 1u);
  // The knock came at the start of the second pass, so about 0.8 s have gone already. This wait
  // ends near 9.8 s, with the bar still there, and the next one near 10.8 s, past the ten.
  driver.seconds(9.0);
  EXPECT_NE(driver.scene().find("BastuBom"), nullptr);
  driver.seconds(1.0);
  EXPECT_EQ(driver.scene().find("BastuBom"), nullptr);
}

}  // namespace
