// The tunnel's sliding stone door and its pressure plate, and the old doors' door stop.

#include <gtest/gtest.h>

#include <memory>

#include "doors/doorSlide.h"
#include "doors/enableDisableCarve.h"
#include "doors/tryckplatta.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FrameDriver.h"

namespace {

using brekka::doorSlide;
using engine::SceneObject;

// The slab "StoneSlab" in its holder, the door's sound on the holder, the plate's volume at
// the origin and a player 5 m off it.
struct Tunnel {
  Tunnel() {
    driver.engine().addSystem<engine::PhysicsWorld>();
    auto recording = std::make_unique<engine::NullAudioBackend>();
    // The plain pointer is taken before the move, since afterwards the unique_ptr is empty. The
    // audio world then owns the backend, and this pointer only reads its counts.
    backend = recording.get();
    driver.engine().addSystem<engine::AudioWorld>(std::move(recording));
    driver.scene().beginBuild();
    SceneObject& holder = driver.scene().create("StoneDoor");
    slab = &driver.scene().create("StoneSlab", &holder.transform());
    slab->transform().setLocalPosition({18.0f, 1.75f, 0.0f});
    auto& sound = holder.addComponent<engine::AudioSource>();
    // Without automatic play, the count of "scrape" holds only starts made by the door. Looping
    // means the sound would never run out by itself, so silence at the end of a slide shows that
    // the door stopped it.
    sound.playOnAwake = false;
    sound.loop = true;
    sound.clip = &scrape;
    slide = &holder.addComponent<doorSlide>();
    slide->slidingDoor = slab;
    SceneObject& plateObject = driver.scene().create("PressurePlate");
    auto& volume = plateObject.addComponent<engine::BoxCollider>();
    volume.size = {1.0f, 0.3f, 1.0f};
    volume.isTrigger = true;
    plate = &plateObject.addComponent<brekka::tryckplatta>();
    // The holder carries both the doorSlide and the audio source, so it serves as the door to move
    // and as the object whose sound is played.
    plate->slideDoor = plate->soundHolder = &holder;
    plate->tryckplattaLjud = &click;
    player = &driver.scene().create("Player");
    player->setTag("Player");
    player->transform().setPosition({0, 0, 5});
    player->addComponent<engine::CharacterMover>();
    driver.scene().endBuild();
    driver.step();
  }
  float x() const { return slab->transform().localPosition().x; }
  bool sounding() const { return slab->parent()->getComponent<engine::AudioSource>()->isPlaying(); }
  // This only moves the player. The caller must run frames afterwards before the plate can react.
  void stepOn(bool on) { player->transform().setPosition({0.0f, 0.0f, on ? 0.0f : 5.0f}); }

  testing_support::FrameDriver driver{50.0};
  engine::NullAudioBackend* backend = nullptr;
  engine::SoundClip scrape = testing_support::clipOf(5.0, "scrape");
  engine::SoundClip click = testing_support::clipOf(0.1, "click");
  SceneObject* slab = nullptr;
  SceneObject* player = nullptr;
  doorSlide* slide = nullptr;
  brekka::tryckplatta* plate = nullptr;
};

TEST(SlidingDoor, StartsInItsSlotShutsWhileThePlateIsHeldAndSlidesBack) {
  Tunnel t;
  EXPECT_FLOAT_EQ(t.x(), doorSlide::kOpenX);
  // maxV marks the slab resting at its open end and maxH, checked further down, its shut end.
  EXPECT_TRUE(t.slide->maxV);
  t.stepOn(true);
  t.driver.frames(3);
  EXPECT_TRUE(t.slide->plattaTryck);
  // The player has stood on the plate for three frames, yet the click counts once: it belongs to
  // stepping on, not to standing there.
  EXPECT_EQ(t.backend->startedCount("click"), 1u);
  EXPECT_TRUE(t.sounding());
  t.driver.seconds(0.5);
  // Half a second at 3 m a second is 1.5 m, so asking for more than 1 m leaves room for a slightly
  // late start.
  EXPECT_LT(t.x(), doorSlide::kOpenX - 1.0f) << "3 m a second";
  EXPECT_TRUE(t.sounding());
  t.driver.seconds(1.5);
  // At 50 frames a second one frame moves the slab 0.06 m. Asking for the exact end position means
  // the slab is held to it and does not rest a little past it.
  EXPECT_FLOAT_EQ(t.x(), doorSlide::kShutX) << "it stops across the way";
  EXPECT_TRUE(t.slide->maxH);
  EXPECT_FALSE(t.sounding()) << "the sound stops at the end";
  t.stepOn(false);
  t.driver.frames(3);
  EXPECT_FALSE(t.slide->plattaTryck);
  EXPECT_TRUE(t.sounding());
  t.driver.seconds(2.0);
  EXPECT_FLOAT_EQ(t.x(), doorSlide::kOpenX);
  EXPECT_FALSE(t.sounding());
  EXPECT_EQ(t.backend->startedCount("scrape"), 2u) << "once each way";
}

TEST(SlidingDoor, AWeightOnThePlateHoldsTheDoorShutWhateverThePlayerDoes) {
  Tunnel t;
  // The flag is set by hand in place of a real weight. It alone must shut the door, as the player
  // is still 5 m away.
  t.plate->ironKlumpOnPlace = true;
  t.driver.seconds(2.0);
  EXPECT_FLOAT_EQ(t.x(), doorSlide::kShutX);
  t.stepOn(true);
  t.driver.frames(3);
  t.stepOn(false);
  t.driver.seconds(1.0);
  EXPECT_FLOAT_EQ(t.x(), doorSlide::kShutX);
  // While the weight is in place the player's step makes no click either, although the same step
  // clicks on a free plate.
  EXPECT_EQ(t.backend->startedCount("click"), 0u);
}

TEST(DoorStop, CarvesItsObstacleWhileItsDoorStandsOpen) {
  testing_support::FrameDriver driver;
  SceneObject& stop = driver.scene().create("DoorStop");
  auto& obstacle = stop.addComponent<engine::NavObstacle>();
  // No reference is handed over, so the component must find the obstacle on its own object. The
  // flag reaches the obstacle only when a step runs.
  auto& carve = stop.addComponent<brekka::enableDisableCarve>();
  driver.step();
  EXPECT_FALSE(obstacle.carve);
  carve.doorOpenCarve = true;
  driver.step();
  EXPECT_TRUE(obstacle.carve);
  carve.doorOpenCarve = false;
  driver.step();
  EXPECT_FALSE(obstacle.carve);
}

}  // namespace
