// The shipped game's cellar, headless at 60 frames a second: the sauna's volumes on Brekka's
// brain and the steam, the generator's start and hum, the walk from the crypt through the tunnel
// to the well's bottom and into the store room, the fall down the well, and Brekka's navigation
// through every cellar room. The player walks with a thumb on the on-screen stick.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/backgroundSound.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/TriggerBastu.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleEmitter.h"
#include "player/FPSControllerNEW.h"
#include "player/stratFallTimer.h"
#include "tests/app/ShippedGame.h"
#include "tests/support/AudioRig.h"
#include "tests/support/JournalTexts.h"

namespace {

// The player's centre stands this high over the floor under it.
constexpr float kStanding = 1.46f;
constexpr float kCellarFloor = -5.2f;

using Lines = std::vector<std::string>;

class HouseCellar : public shipped_game::ShippedGame {
 protected:
  void SetUp() override {
    startGame(11);
    brekka_ = engine().scene().find("BrekkaParent");
    ASSERT_NE(brekka_, nullptr);
  }

  engine::SceneObject* find(std::string_view name) { return engine().scene().find(name); }
  brekka::EnemyAIBrekka& brain() { return *brekka_->getComponent<brekka::EnemyAIBrekka>(); }
  engine::SceneObject& player() { return *player_; }
  const engine::NullAudioBackend& audio() {
    return static_cast<const engine::NullAudioBackend&>(engine().system<engine::AudioWorld>()->backend());
  }
  int started(const std::string& clip) { return testing_support::voicesStarted(audio(), clip); }

  /// Day one's wake-up; then Brekka's brain is switched off, so she neither walks nor chases
  /// while the cellar is looked at.
  void wakeUpAlone() {
    wakeUp();
    player_ = find("Player");
    ASSERT_NE(player_, nullptr);
    brain().setEnabled(false);
    run(0.1);
    rooms();
  }
  /// The player put down at `feet`, facing `yaw` degrees.
  void standAt(glm::vec3 feet, float yaw) {
    player().transform().setPosition(feet + glm::vec3(0, kStanding, 0));
    player().transform().setRotation(engine::fromEuler({0, yaw, 0}));
    run(0.2);
  }
  /// Walks forward, the thumb full on the stick, until `arrived` holds, for at most `seconds`.
  bool walkUntil(const std::function<bool(glm::vec3)>& arrived, double seconds) {
    thumb_->steer({0.0f, 1.0f});
    bool done = runUntil([&] { return arrived(player().transform().position()); }, seconds);
    thumb_->letGo();
    run(0.3);
    return done;
  }
  /// The secret door swung open as the player squeezing into its crack swings it, then the
  /// time for its swing and for her navigation to take in where its leaf stands now.
  void openSecretDoor() {
    ASSERT_TRUE(find("SecretDoor")->getComponent<engine::ClipPlayer>()->play("SecretDoorOpen"));
    run(2.0);
  }
  /// The rooms the player was journaled in since the last look.
  Lines rooms() { return testing_support::journalTexts(engine(), "player in "); }
  /// The volume of the sound source on the object `name`.
  float volumeOf(std::string_view name) { return find(name)->getComponent<engine::AudioSource>()->volume(); }

  engine::SceneObject* brekka_ = nullptr;
  engine::SceneObject* player_ = nullptr;
};

// The sauna room's volume marks a player inside as hiding and Brekka inside as in the sauna;
// with the door barred she stays in when she leaves it, and her timers start again.
TEST_F(HouseCellar, TheSaunaVolumeHidesThePlayerAndKeepsABarredInBrekkaInside) {
  wakeUpAlone();
  standAt({16, kCellarFloor, 3.5f}, 0);
  EXPECT_TRUE(brain().playerHiding);
  EXPECT_EQ(rooms(), Lines{"player in sauna"});
  standAt({16, kCellarFloor, 10}, 180);
  EXPECT_FALSE(brain().playerHiding) << "out in the anteroom";
  EXPECT_EQ(rooms(), Lines{"player in sauna anteroom"});

  brekka_->transform().setPosition({16, kCellarFloor, 9.5f});
  run(0.2);
  EXPECT_FALSE(brain().brekkaInBastu) << "in the anteroom, her reach overlapping the sauna, she is not inside";
  brekka_->transform().setPosition({16, kCellarFloor, 3.5f});
  run(0.2);
  EXPECT_TRUE(brain().brekkaInBastu);
  brain().bastuBomNere = true;
  brain().bastuTimer = 3.0f;
  brain().bastuDoorTimer = 4.0f;
  brekka_->transform().setPosition({16, kCellarFloor, 9.5f});
  run(0.2);
  EXPECT_TRUE(brain().brekkaInBastu) << "the bar is down: she still counts as inside";
  EXPECT_FLOAT_EQ(brain().bastuTimer, 15.0f);
  EXPECT_FLOAT_EQ(brain().bastuDoorTimer, 20.0f);
  brain().bastuBomNere = false;
  brekka_->transform().setPosition({16, kCellarFloor, 3.5f});
  run(0.2);
  brekka_->transform().setPosition({16, kCellarFloor, 9.5f});
  run(0.2);
  EXPECT_FALSE(brain().brekkaInBastu) << "the bar is up: she walks out";
}

// The steam is shown by the sauna door and hidden at both ways out of the anteroom, whoever
// comes through; the heater is off, so it does not emit.
TEST_F(HouseCellar, TheSteamShowsByTheSaunaDoorAndGoesAtTheAnteroomsWaysOut) {
  wakeUpAlone();
  engine::SceneObject* steam = find("BastuSteamOn")->getComponent<brekka::TriggerBastuOn>()->bastuSteam;
  ASSERT_NE(steam, nullptr);
  EXPECT_FALSE(steam->activeSelf());
  struct Step {
    glm::vec3 feet;
    bool shown;
  };
  const Step steps[] = {{{15.9f, kCellarFloor, 8.0f}, true},   // by the sauna door
                        {{19.3f, kCellarFloor, 10.5f}, false},  // the doorway to the workshop
                        {{15.9f, kCellarFloor, 8.0f}, true},
                        {{12.7f, kCellarFloor, 8.6f}, false},   // the small door to the store room
                        {{16.0f, kCellarFloor, 10.5f}, false}};  // the middle of the anteroom
  for (const Step& s : steps) {
    standAt(s.feet, 0);
    EXPECT_EQ(steam->activeSelf(), s.shown) << "the player at x " << s.feet.x << ", z " << s.feet.z;
  }
  standAt({15.9f, kCellarFloor, 8.0f}, 0);
  auto* emitter = steam->getComponent<engine::ParticleEmitter>();
  ASSERT_NE(emitter, nullptr);
  EXPECT_FALSE(emitter->isEmitting()) << "the heater is off";
}

// The generator's start-up clip starts it with the scene: the start-up sound at once, its own
// looping hum two seconds later, both at the generator.
TEST_F(HouseCellar, TheGeneratorStartsUpWithTheSceneAndHumsOnItsLoop) {
  run(0.5);
  EXPECT_EQ(started("generator_start"), 1);
  EXPECT_EQ(started("generator_hum"), 0);
  run(2.0);
  EXPECT_EQ(started("generator_hum"), 1);
  auto* hum = find("Generator")->getComponent<engine::AudioSource>();
  EXPECT_TRUE(hum->isPlaying());
  EXPECT_TRUE(hum->loop);
  run(20.0);
  EXPECT_EQ(started("generator_start"), 1) << "it starts once";
  EXPECT_EQ(started("generator_hum"), 1) << "the hum loops on, not started again";
}

// From the crypt north through the tunnel mouth, up and along the tunnel past the spider's
// alcove and the open stone door, down into the well's water; back to the crypt, where the shut
// secret door stops the player, and once it is open east through it into the store room. The house's ambience gives way to the tunnel's
// on the way in and comes back on the way out; walking into the well is no landing.
TEST_F(HouseCellar, TheCryptTheTunnelToTheWellsBottomAndTheStoreRoomCanBeWalked) {
  wakeUpAlone();
  standAt({6, kCellarFloor, 12}, 0);
  EXPECT_EQ(rooms(), Lines{"player in crypt"});
  ASSERT_TRUE(walkUntil([](glm::vec3 p) { return p.z > 30.0f; }, 6.0))
      << "stopped at z " << player().transform().position().z;
  EXPECT_EQ(rooms(), Lines{"player in tunnel"});
  EXPECT_LT(player().transform().position().y, kCellarFloor + 0.55f + kStanding) << "down in the water";
  run(1.0);
  EXPECT_NEAR(volumeOf("TunnelAmbience"), 0.1f, 1e-3f);
  EXPECT_FLOAT_EQ(volumeOf("SoundHolder2"), 0.0f);
  EXPECT_EQ(started("fall_thud"), 0) << "walking into the well is no landing";

  player().transform().setRotation(engine::fromEuler({0, 180, 0}));
  ASSERT_TRUE(walkUntil([](glm::vec3 p) { return p.z < 4.0f; }, 8.0))
      << "stopped at z " << player().transform().position().z;
  EXPECT_EQ(rooms(), Lines{"player in crypt"});
  run(1.0);
  EXPECT_NEAR(volumeOf("SoundHolder2"), 0.1f, 1e-3f);
  EXPECT_FLOAT_EQ(volumeOf("TunnelAmbience"), 0.0f);

  standAt({6, kCellarFloor, 3.9f}, 90);
  EXPECT_FALSE(walkUntil([](glm::vec3 p) { return p.x > 7.6f; }, 2.0)) << "through the shut secret door";
  EXPECT_EQ(rooms(), Lines{});
  openSecretDoor();
  standAt({6, kCellarFloor, 3.9f}, 90);
  ASSERT_TRUE(walkUntil([](glm::vec3 p) { return p.x > 10.0f; }, 3.0))
      << "stopped at x " << player().transform().position().x;
  EXPECT_EQ(rooms(), Lines{"player in store room"});
  EXPECT_FALSE(brain().playerFallDeath);
}

// Down the well: the drop from the yard to the well's bottom is no more than a storey and no
// fall-start volume arms it, so it is not deadly; the player lands in the water with one thud,
// and the tunnel's sound takes over from the house's.
TEST_F(HouseCellar, AFallDownTheWellLandsInTheWaterWithAThudAndIsNotDeadly) {
  wakeUpAlone();
  auto* physics = engine().system<engine::PhysicsWorld>();
  auto ground = physics->raycast({6, -0.2f, 30}, {0, -1, 0}, 10.0f, engine::kAllLayers, engine::QueryTriggers::Ignore);
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->object->name(), "Golv");
  EXPECT_GE(ground->point.y, -5.2f - 1e-3f) << "at most one storey below the yard";
  for (const auto& hit : physics->raycastAll({6, -0.2f, 30}, {0, -1, 0}, 10.0f, engine::kAllLayers,
                                             engine::QueryTriggers::Hit)) {
    EXPECT_EQ(hit.object->getComponent<brekka::stratFallTimer>(), nullptr);
  }

  // Dropped from just under the forest floor, as a player who jumped in passes it.
  player().transform().setPosition({6, -1.7f, 30});
  auto* mover = player().getComponent<engine::CharacterMover>();
  ASSERT_TRUE(runUntil([&] { return !mover->isGrounded(); }, 0.2));
  ASSERT_TRUE(runUntil([&] { return mover->isGrounded(); }, 3.0)) << "never landed";
  run(0.5);
  EXPECT_EQ(started("fall_thud"), 1) << "one thud as the player lands";
  EXPECT_FALSE(find("WellLanding")) << "the landing sounds once";
  EXPECT_FALSE(brain().playerFallDeath);
  EXPECT_FLOAT_EQ(player().getComponent<brekka::FPSControllerNEW>()->forwardSpeed, 5.0f) << "still walking";
  const Lines fell = rooms();
  ASSERT_FALSE(fell.empty());
  EXPECT_EQ(fell.back(), "player in tunnel") << "the shaft's bottom is the tunnel's end";
  run(1.0);
  EXPECT_NEAR(volumeOf("TunnelAmbience"), 0.1f, 1e-3f);
}

// Brekka's navigation reaches every cellar room from the cellar hall, but for the crypt and the
// tunnel behind it while the secret door is shut; the steel door closes the way between the
// crypt and the guillotine room for good, so once the secret door is open that way goes round
// through the store room, the anteroom and the workshop.
TEST_F(HouseCellar, BrekkasNavigationReachesEveryCellarRoomAndNotThroughTheSteelDoor) {
  auto* nav = engine().system<engine::NavigationWorld>();
  ASSERT_NE(nav, nullptr);
  run(0.5);
  const glm::vec3 hall{25, kCellarFloor, 16};
  struct Room {
    const char* name;
    glm::vec3 point;
    bool behindTheSecretDoor;
  };
  const Room rooms[] = {{"workshop", {26, kCellarFloor, 5}, false},
                        {"sauna anteroom", {16, kCellarFloor, 9.5f}, false},
                        {"sauna", {16, kCellarFloor, 3.5f}, false},
                        {"store room", {10, kCellarFloor, 6}, false},
                        {"guillotine room", {17, kCellarFloor, 14}, false},
                        {"the cellar stairs", {30.925f, -2.6f, 16.5f}, false},
                        {"crypt", {6, kCellarFloor, 12}, true},
                        {"tunnel", {6, -4.2f, 25}, true},
                        {"the spider's alcove", {8, -4.2f, 25}, true},
                        {"the well's bottom", {6, -4.9f, 30}, true}};
  auto reaches = [&](const Room& r) {
    engine::NavPath path = nav->findPath(hall, r.point);
    return path.status == engine::NavPathStatus::Complete && !path.corners.empty() &&
           glm::distance(path.corners.back(), r.point) < 0.6f;
  };
  for (const Room& r : rooms) EXPECT_EQ(reaches(r), !r.behindTheSecretDoor) << r.name << ", the secret door shut";
  openSecretDoor();
  for (const Room& r : rooms) EXPECT_TRUE(reaches(r)) << r.name << ", the secret door open";
  engine::NavPath round = nav->findPath({6, kCellarFloor, 16}, {10, kCellarFloor, 16});
  EXPECT_EQ(round.status, engine::NavPathStatus::Complete);
  EXPECT_GT(round.length(), 30.0f) << "4 m through the steel door would be the short way";
}

}  // namespace
