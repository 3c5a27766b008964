// The attic of the shipped game scene, played through the real engine headless at 60 frames a
// second: its rooms walked from the stairs' top to the prison cell, the prison camera that locks
// the player in and calls Brekka, the boarded window, the noisy boxes and planks of the store,
// the bats, her way through the attic, and the deadly fall from the roof outside the prison
// window. The player is put where a test starts, as the attic stairs and the window jump that
// lead there come with other parts of the house.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "day_cycle/startNewDay.h"
#include "doors/prisonDoorOpenClose.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/NoiseMarker.h"
#include "enemy/camLampBlink.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "items/pickUp.h"
#include "player/FPSControllerNEW.h"
#include "tests/app/ShippedGame.h"
#include "tests/support/AudioRig.h"
#include "tests/support/JournalTexts.h"

namespace {

using Lines = std::vector<std::string>;

constexpr std::uint64_t kSeed = 11;
constexpr float kFrame = 1.0f / 60.0f;
// The player's object stands 1.46 m over the floor it is put on (capsule centre and skin).
constexpr float kStand = 1.46f;
constexpr float kAtticFloor = 10.4f;

class HouseAttic : public shipped_game::ShippedGame {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startGame(kSeed));
    game_->scenes->onSceneLoaded([this](const std::string& name) { loads_ += name == "Scene" ? 1 : 0; });
    findPieces();
  }

  void findPieces() {
    day_ = find("GameController").getComponent<brekka::startNewDay>();
    brekka_ = &find("BrekkaParent");
  }

  engine::SceneObject& find(std::string_view name) {
    engine::SceneObject* found = engine().scene().find(name);
    if (!found) throw std::runtime_error("no scene object " + std::string(name));
    return *found;
  }
  brekka::EnemyAIBrekka& brain() { return *brekka_->getComponent<brekka::EnemyAIBrekka>(); }
  engine::SceneObject& player() { return *day_->Player; }
  glm::vec3 at() { return player().transform().position(); }
  brekka::FPSControllerNEW& controller() { return *player().getComponent<brekka::FPSControllerNEW>(); }
  int started(const std::string& clip) {
    const auto& backend =
        static_cast<const engine::NullAudioBackend&>(engine().system<engine::AudioWorld>()->backend());
    return testing_support::voicesStarted(backend, clip);
  }

  /// One frame; the journal's new lines are kept for saw() and lines().
  void step() {
    engine().frame(kFrame);
    for (std::string& line : testing_support::journalTexts(engine())) lines_.push_back(std::move(line));
  }
  /// Runs frames until `done` holds, for at most `seconds` of game time; true when it held.
  bool runUntil(const std::function<bool()>& done, double seconds) {
    const double end = now() + seconds;
    while (now() < end) {
      if (done()) return true;
      step();
    }
    return done();
  }
  void run(double seconds) {
    runUntil([] { return false; }, seconds);
  }
  /// True when a line not yet taken by lines() contains `text`.
  bool saw(std::string_view text) const {
    for (std::size_t i = read_; i < lines_.size(); ++i) {
      if (lines_[i].find(text) != std::string::npos) return true;
    }
    return false;
  }
  /// The lines since the last call that start with `prefix`.
  Lines lines(std::string_view prefix) {
    Lines taken;
    for (std::size_t i = read_; i < lines_.size(); ++i) {
      if (lines_[i].starts_with(prefix)) taken.push_back(lines_[i]);
    }
    read_ = lines_.size();
    return taken;
  }

  /// Day one's wake-up until Brekka's brain is on; then her brain is switched off, so she stays
  /// where she is while the player is put in the attic.
  void wakeUpAlone() {
    ASSERT_TRUE(runUntil([&] { return brain().enabled(); }, 40.0)) << "day one never handed over";
    run(0.1);
    brain().setEnabled(false);
    lines("");
  }
  /// Puts the player on the floor at (x, floorY, z), facing `yaw` degrees, and lets it settle.
  void putPlayer(glm::vec3 feet, float yaw) {
    player().transform().setPosition(feet + glm::vec3(0.0f, kStand, 0.0f));
    player().transform().setRotation(engine::fromEuler({0.0f, yaw, 0.0f}));
    run(0.2);
  }
  /// A finger on the movement stick at `direction` (x right, y forward, each -1..1).
  void steer(glm::vec2 direction) { thumb_->steer(direction); }
  void letGo() { thumb_->letGo(); }
  /// Brekka, brain off, put on her mesh at `point`, as if she had walked there.
  void brekkaAt(glm::vec3 point) {
    ASSERT_TRUE(brekka_->getComponent<engine::NavAgent>()->warp(point));
    run(0.2);
  }

  brekka::startNewDay* day_ = nullptr;
  engine::SceneObject* brekka_ = nullptr;
  int loads_ = 0;
  Lines lines_;
  std::size_t read_ = 0;
};

TEST_F(HouseAttic, WalkingWestFromTheStairsTopThePlayerPassesEveryAtticRoomToThePrisonCell) {
  wakeUpAlone();
  putPlayer({31.0f, kAtticFloor, 12.0f}, 180.0f);
  // The top of the flight lies in the stairs' shaft and the store alike; the store is entered last.
  EXPECT_EQ(lines("player in "), (Lines{"player in attic stairs", "player in attic store"}));
  steer({0.0f, 1.0f});
  ASSERT_TRUE(runUntil([&] { return at().z < 9.9f; }, 2.0)) << "stopped at z " << at().z;
  player().transform().setRotation(engine::fromEuler({0.0f, -90.0f, 0.0f}));
  ASSERT_TRUE(runUntil([&] { return at().x < 3.0f; }, 8.0)) << "stopped at x " << at().x;
  letGo();
  EXPECT_EQ(lines("player in "), (Lines{"player in weak floor", "player in crow corner", "player in prison cell"}));
  EXPECT_NEAR(at().y, kAtticFloor + kStand, 0.05f) << "the attic floor carries the player all the way";
}

// Walked in past the camera's view, the player is shut in: the door swings shut and locks, the
// lamp blinks and beeps, the window's planks are gone, Brekka's eye is blinded, and the four
// stones in front of the cell drop one every 15 s, each a noise that calls her there.
TEST_F(HouseAttic, ThePrisonCameraShutsThePlayerInAndCallsBrekkaToTheCell) {
  wakeUpAlone();
  engine::SceneObject& door = find("PrisonDoor/Door");
  auto& doorClips = *door.getComponent<engine::ClipPlayer>();
  auto& lamp = *find("kamera/Kameralampa").getComponent<brekka::camLampBlink>();
  auto& lampLook = *find("kamera/Kameralampa").getComponent<engine::Renderer>();
  engine::SceneObject& brekkaComes = object("PrisonDoorTrigger");
  EXPECT_EQ(door.tag(), "Untagged") << "the cell door stands open";
  EXPECT_FALSE(brekkaComes.activeSelf());

  putPlayer({11.0f, kAtticFloor, 9.9f}, -90.0f);
  steer({0.0f, 1.0f});
  ASSERT_TRUE(runUntil([&] { return doorClips.isPlaying("prisondoorClose"); }, 3.0)) << "the camera never saw the player";
  const double caught = now();
  EXPECT_LT(at().x, 6.0f) << "caught only inside the cell, clear of the swinging door";
  steer({0.0f, 0.0f});
  EXPECT_TRUE(door.getComponent<brekka::prisonDoorOpenClose>()->doorLocked);
  EXPECT_TRUE(brain().playerInPrison);
  EXPECT_TRUE(brain().playerHiding);
  EXPECT_TRUE(find("Player/CameraShakeAnim/Main Camera/HandHolder").getComponent<brekka::pickUp>()->playerInPrison);
  EXPECT_TRUE(brekkaComes.activeSelf());
  for (const char* plank : {"PlankaVind", "PlankaVind2", "PlankaVind3"}) {
    EXPECT_EQ(engine().scene().find(plank), nullptr) << plank << " is still across the window";
  }

  // The lamp: grey, then red with a beep, once a second.
  bool grey = false, red = false;
  runUntil([&] {
    grey = grey || lampLook.drawnMaterial().mainTexture == lamp.grey;
    red = red || lampLook.drawnMaterial().mainTexture == lamp.red;
    return false;
  }, 2.2);
  EXPECT_TRUE(grey && red);
  EXPECT_GE(started("camera_beep"), 2);
  EXPECT_NEAR(std::fmod(door.transform().localEulerAngles().y + 360.0f, 360.0f), 0.0f, 1.0f) << "the door is shut";

  // Locked in: walking back out ends at the bars.
  player().transform().setRotation(engine::fromEuler({0.0f, 90.0f, 0.0f}));
  steer({0.0f, 1.0f});
  run(1.5);
  letGo();
  EXPECT_LT(at().x, 7.6f) << "the player walked out through the shut door";

  // The first stone fell at once: a noise in front of the cell that she heard.
  ASSERT_TRUE(saw("noise at")) << "no noise when the camera caught the player";
  engine::SceneObject* marker = engine().scene().find(brekka::kNoiseMarkerName);
  ASSERT_NE(marker, nullptr);
  EXPECT_NEAR(marker->transform().position().y, kAtticFloor, 0.2f);
  EXPECT_LT(glm::distance(marker->transform().position(), glm::vec3(10.0f, kAtticFloor, 10.0f)), 2.0f);
  EXPECT_TRUE(brain().brekkaHearObject);
  EXPECT_EQ(lines("noise at").size(), 1u);

  // The next stones at 15, 30 and 45 s; with the last the lamp falls silent.
  for (double wake : {15.0, 30.0, 45.0}) {
    ASSERT_TRUE(runUntil([&] { return !lines("noise at").empty(); }, caught + wake + 1.0 - now()))
        << "no noise " << wake << " s after the camera fired";
    EXPECT_NEAR(now() - caught, wake, 0.6);
  }
  EXPECT_TRUE(lamp.soundOff);
  const int beeps = started("camera_beep");
  run(3.0);
  EXPECT_EQ(started("camera_beep"), beeps) << "the lamp beeps on after the alarm";
  EXPECT_EQ(lampLook.drawnMaterial().mainTexture, lamp.grey) << "a silenced lamp stays grey";
}

// Brekka coming to the shut-in player: her first step into the volume in front of the cell
// starts a short search there, silences the camera and puts the remaining stones away.
TEST_F(HouseAttic, BrekkaAtTheCellFrontSearchesBrieflyAndSilencesTheCamera) {
  wakeUpAlone();
  putPlayer({11.0f, kAtticFloor, 9.9f}, -90.0f);
  steer({0.0f, 1.0f});
  ASSERT_TRUE(runUntil([&] { return brain().playerInPrison; }, 3.0)) << "the camera never saw the player";
  letGo();
  const double caught = now();
  run(16.0);
  ASSERT_EQ(lines("noise at").size(), 2u) << "two stones in 16 s";

  brekkaAt({10.0f, kAtticFloor, 9.9f});
  EXPECT_TRUE(brain().prisondoorClosed);
  EXPECT_FALSE(brain().brekkaHearObject);
  EXPECT_TRUE(brain().startTimerSearch);
  EXPECT_FLOAT_EQ(brain().timerSearch, 4.0f);
  EXPECT_TRUE(find("kamera/Kameralampa").getComponent<brekka::camLampBlink>()->soundOff);
  EXPECT_EQ(engine().scene().find("PrisonNoiseObjects"), nullptr) << "the stones are put away";
  run(caught + 50.0 - now());
  EXPECT_TRUE(lines("noise at").empty()) << "a stone fell after she had come";
}

// Brekka passing the boarded window pulls its three planks off: they fall into the cell as
// planks to pick up, with the sound of nails coming out, once.
TEST_F(HouseAttic, BrekkaAtTheBoardedWindowPullsItsPlanksOff) {
  wakeUpAlone();
  std::vector<engine::SceneObject*> planks;
  for (const char* name : {"PlankaVind", "PlankaVind2", "PlankaVind3"}) {
    planks.push_back(&find(name));
    EXPECT_EQ(planks.back()->tag(), "plankavind");
    EXPECT_TRUE(planks.back()->getComponent<engine::RigidBody>()->isKinematic);
  }
  const float nailedAt = planks[0]->transform().position().y;
  brekkaAt({1.0f, kAtticFloor, 10.0f});
  EXPECT_EQ(engine().scene().find("WindowVolume"), nullptr) << "the window volume acts once";
  EXPECT_EQ(started("plank_off"), 3);
  run(2.0);
  for (engine::SceneObject* plank : planks) {
    EXPECT_EQ(plank->tag(), "plankawalk") << plank->name();
    EXPECT_FALSE(plank->getComponent<engine::RigidBody>()->isKinematic) << plank->name();
  }
  EXPECT_LT(planks[0]->transform().position().y, nailedAt - 0.5f) << "the plank did not fall";
  EXPECT_GT(planks[0]->transform().position().y, kAtticFloor - 0.1f) << "the plank fell through the floor";
}

// The store's boxes and planks lie quiet where they stand; knocked off their stack or trestles
// they call Brekka with their own sound where they land.
TEST_F(HouseAttic, TheStoresBoxesAndPlanksAreQuietUntilKnockedToTheFloor) {
  wakeUpAlone();
  run(5.0);
  EXPECT_TRUE(lines("noise at").empty()) << "something in the attic made a noise by itself";
  struct Case {
    const char* name;
    glm::vec3 push;  // metres per second
    const char* sound;
  };
  for (const Case& c : {Case{"Kartong1", {0, 0.5f, 2.5f}, "cardboard_thud"}, Case{"Kartong2", {0, 0.5f, 2.5f}, "cardboard_thud"},
                        Case{"Plankor", {0, 0.3f, -2.5f}, "planks_clatter"}}) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& thing = find(c.name);
    const int before = started(c.sound);
    thing.getComponent<engine::RigidBody>()->setVelocity(c.push);
    ASSERT_TRUE(runUntil([&] { return !lines("noise at").empty(); }, 3.0)) << "it fell without a noise";
    EXPECT_GT(started(c.sound), before);
    engine::SceneObject* marker = engine().scene().find(brekka::kNoiseMarkerName);
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(glm::distance(marker->transform().position(), thing.transform().position()), 1.5f);
    run(1.5);
    EXPECT_LT(thing.transform().position().y, kAtticFloor + 0.5f) << "it lies on the floor";
  }
}

TEST_F(HouseAttic, TheBatsComeOutWhenThePlayerStepsOffTheStairsIntoTheStore) {
  wakeUpAlone();
  engine::SceneObject& bats = object("Bats");
  EXPECT_FALSE(bats.activeSelf());
  putPlayer({29.0f, kAtticFloor, 11.0f}, -90.0f);
  EXPECT_TRUE(bats.activeSelf());
  EXPECT_TRUE(bats.getComponent<engine::ClipPlayer>()->isPlaying("BatsCircle"));
  EXPECT_EQ(engine().scene().find("BatsVolume"), nullptr) << "the bats come out once";
}

// Her mesh covers the attic: from the stairs' top she walks to every room, through the
// doorways, and into the open cell; the weak floor's loose pieces carry her too.
TEST_F(HouseAttic, BrekkaCanWalkFromTheStairsTopToEveryAtticRoom) {
  const auto* nav = engine().system<engine::NavigationWorld>();
  ASSERT_NE(nav, nullptr);
  const glm::vec3 stairsTop{31.0f, kAtticFloor, 12.0f};
  struct Case {
    const char* room;
    glm::vec3 point;
  };
  for (const Case& c : {Case{"attic store", {24, kAtticFloor, 10}}, Case{"weak floor", {16, kAtticFloor, 8}},
                        Case{"the weak floor's pieces", {16, kAtticFloor, 13}}, Case{"crow corner", {11, kAtticFloor, 10}},
                        Case{"prison cell", {3, kAtticFloor, 10}}}) {
    SCOPED_TRACE(c.room);
    const engine::NavPath path = nav->findPath(stairsTop, c.point);
    ASSERT_EQ(path.status, engine::NavPathStatus::Complete);
    EXPECT_LT(glm::distance(path.corners.back(), c.point), 0.5f);
    EXPECT_LT(path.length(), glm::distance(stairsTop, c.point) * 1.5f) << "a long way round";
  }
}

// Above the attic floor nothing stands over the attic stairs (x 30 .. 31.85, from z 19.5 at
// y 5.2 up to z 13 at y 10.4): a player 2.76 m tall walking up them (the capsule's top 2.84 m
// over the steps) keeps more than 0.3 m under the roof of the hood, along the flight's middle
// and both of the capsule's sides.
TEST_F(HouseAttic, TheHoodOverTheAtticStairsClearsTheHeadOfAPlayerWalkingUpThem) {
  const auto& physics = *engine().system<engine::PhysicsWorld>();
  constexpr float kMargin = 0.3f;
  for (float z = 13.0f; z <= 19.5f; z += 0.25f) {
    const float top = 5.2f + (19.5f - z) * 0.8f + 2.84f + kMargin;
    if (top <= kAtticFloor + 0.05f) continue;  // still below the attic floor's opening
    for (float x : {30.475f, 30.925f, 31.375f}) {
      const glm::vec3 from{x, kAtticFloor + 0.05f, z};
      auto hit = physics.raycast(from, {0, 1, 0}, top - from.y, engine::kAllLayers, engine::QueryTriggers::Ignore);
      EXPECT_FALSE(hit) << "at x " << x << ", z " << z << ": " << hit->object->name() << " at y " << hit->point.y;
    }
  }
}

// The roof ledge outside the prison window, 10.4 m over the yard: standing on it is safe;
// stepping off it passes the fall-start volume (the house's ambience gives way to the wind),
// the landing sounds once, and the fall kills: the game starts again at day one.
TEST_F(HouseAttic, TheFallFromTheRoofOutsideThePrisonWindowKills) {
  wakeUpAlone();
  putPlayer({-0.7f, kAtticFloor, 10.0f}, -90.0f);
  run(1.0);
  EXPECT_FALSE(controller().fallTimerStarted) << "the ledge itself arms no fall";
  EXPECT_NEAR(at().y, kAtticFloor + kStand, 0.05f) << "the player stands on the ledge";
  engine::SceneObject& landing = find("RoofLanding");
  auto& house = *find("SoundHolder2").getComponent<engine::AudioSource>();
  auto& wind = *find("RoofWind").getComponent<engine::AudioSource>();
  EXPECT_GT(house.volume(), 0.0f);
  EXPECT_EQ(wind.volume(), 0.0f);

  steer({0.0f, 1.0f});
  ASSERT_TRUE(runUntil([&] { return controller().fallTimerStarted; }, 1.0)) << "no fall-start volume off the ledge";
  ASSERT_TRUE(runUntil([&] { return saw("fell to death"); }, 3.0)) << "the player lived, at y " << at().y;
  letGo();
  EXPECT_LT(at().y, 2.0f) << "down in the yard";
  EXPECT_EQ(started("fall_thud"), 1) << "the landing sounds once";
  EXPECT_FALSE(landing.activeSelf());
  run(0.4);
  EXPECT_GT(wind.volume(), 0.05f) << "the wind comes up";
  EXPECT_LT(house.volume(), 0.05f) << "the house goes quiet";

  ASSERT_TRUE(runUntil([&] { return loads_ > 0; }, 10.0)) << "the game scene was never loaded again";
  findPieces();
  ASSERT_TRUE(runUntil([&] { return saw("day 1 title shown"); }, 10.0));
  Lines told = lines("");
  std::erase_if(told, [](const std::string& line) {
    return line.starts_with("brekka mode") || line.starts_with("player in");
  });
  EXPECT_EQ(told, (Lines{"fell to death", "day 1 ends", "scene Scene loaded", "day 1 title shown"}));
  EXPECT_EQ(day_->daysCounter, 1);
}

}  // namespace
