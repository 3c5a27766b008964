// The game-over scenes on a small set built in code: each of the four clears the knocked-out
// enemy's ragdolls in its first step, and the car's scene plays on whether or not its loose
// bumper and its bonnet are still there.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "day_cycle/playerDead.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/nav/NavAgent.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiImage.h"
#include "tests/support/ClipPlayers.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GlmExpect.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::addClips;
using testing_support::near;

/// Runs the game-over scenes as the day controller does: on a runner of its own.
struct DayController : engine::Component {
  std::string_view typeName() const override { return "DayController"; }
};

/// The game controller's playerDead with the car, its bumper and bonnet, a black screen and the
/// game-over text; the other sets are left out (their references unset).
struct GameOverSet {
  GameOverSet() {
    engine::Scene& scene = driver.scene();
    engine::SceneObject& controller = scene.create("GameController");
    dead = &controller.addComponent<brekka::playerDead>();
    day = &controller.addComponent<DayController>();
    dead->gameController = &controller;
    dead->blackScreenTexture = &scene.create("BlackScreen").addComponent<engine::UiImage>();
    engine::SceneObject& text = scene.create("GameOverText");
    text.setActive(false);
    dead->gameOverText = &text;
    car = &scene.create("Car");
    car->transform().setPositionAndRotation({1, 2, 3}, engine::fromEuler({0, 30, 0}));
    addClips(driver.engine(), *car, {"CarReverse", "CarForward"}, 2.0f);
    dead->Car = car;
    bumper = &scene.create("CarBumper", &car->transform());
    dead->carBumper = bumper;
    bonnet = &scene.create("MotorhuvCar", &car->transform());
    addClips(driver.engine(), *bonnet, {"motorhuvClose"}, 1.0f);
    dead->Motorhuv = bonnet;
    engine::SceneObject& start = scene.create("CarStartPos");
    start.transform().setPositionAndRotation({40, 0, 8}, engine::fromEuler({0, -90, 0}));
    dead->CarStartPos = &start.transform();
    driver.step();
  }
  void layRagdolls() {
    driver.scene().create(std::string(brekka::playerDead::kRagdollName));
    driver.scene().create(std::string(brekka::playerDead::kForceRagdollName));
  }
  bool anyRagdoll() {
    return driver.scene().find(brekka::playerDead::kRagdollName) || driver.scene().find(brekka::playerDead::kForceRagdollName);
  }

  testing_support::LogCapture quiet;
  testing_support::FrameDriver driver{60.0};
  brekka::playerDead* dead = nullptr;
  DayController* day = nullptr;
  engine::SceneObject* car = nullptr;
  engine::SceneObject* bumper = nullptr;
  engine::SceneObject* bonnet = nullptr;
};

TEST(playerDead, EveryGameOverSceneClearsTheRagdollsAsItStarts) {
  struct Case {
    const char* scene;
    std::function<void(GameOverSet&)> start;
  };
  const Case cases[] = {
      {"1", [](GameOverSet& s) { s.day->startSequence(s.dead->startEndScene()); }},
      {"2", [](GameOverSet& s) { s.day->startSequence(s.dead->startEndScene2()); }},
      {"3", [](GameOverSet& s) { s.day->startSequence(s.dead->startEndScene3()); }},
      {"4", [](GameOverSet& s) { s.dead->startEndScene4(); }},
  };
  for (const Case& c : cases) {
    GameOverSet set;
    set.layRagdolls();
    set.driver.step();
    ASSERT_TRUE(set.anyRagdoll());
    c.start(set);
    EXPECT_FALSE(set.anyRagdoll()) << "scene " << c.scene;
  }
}

TEST(playerDead, TheCarSceneGoesOnWithoutItsBumperOrBonnet) {
  struct Case {
    const char* what;
    bool bumperThere, bonnetThere;
  };
  const Case cases[] = {{"both there", true, true}, {"bumper fallen off", false, true}, {"bonnet gone", true, false}};
  for (const Case& c : cases) {
    GameOverSet set;
    if (!c.bumperThere) set.driver.scene().destroy(*set.bumper);
    if (!c.bonnetThere) set.driver.scene().destroy(*set.bonnet);
    set.driver.step();
    set.day->startSequence(set.dead->startEndScene3());

    EXPECT_TRUE(near(set.car->transform().position(), glm::vec3(40, 0, 8))) << c.what;
    EXPECT_NEAR(engine::toEuler(set.car->transform().rotation()).y, 30.0f, 0.01f) << c.what << ": position only";
    if (c.bumperThere) {
      EXPECT_FALSE(set.bumper->activeSelf()) << c.what << ": the bumper is hidden";
    }
    if (c.bonnetThere) {
      EXPECT_TRUE(set.bonnet->getComponent<engine::ClipPlayer>()->isPlaying("motorhuvClose")) << c.what;
    }
    auto* drive = set.car->getComponent<engine::ClipPlayer>();
    set.driver.seconds(14.4);
    EXPECT_FALSE(drive->isPlaying("CarReverse")) << c.what;
    set.driver.seconds(0.2);
    EXPECT_TRUE(drive->isPlaying("CarReverse")) << c.what << ": the car reverses 14.5 s in";
    set.driver.seconds(9.0);
    EXPECT_TRUE(set.dead->gameOverText->activeSelf()) << c.what << ": the game-over text shows 23.5 s in";
    EXPECT_EQ(set.day->sequences().running(), 1u) << c.what;
    set.driver.seconds(7.2);
    EXPECT_EQ(set.day->sequences().running(), 0u) << c.what << ": the scene has ended";
  }
}

// Scene 1 stands her at the foot of the bed: her brain is off, but her body must leave the pose
// it last held (bent low after a look under the bed) and her agent the walk it was sent on.
TEST(playerDead, SceneOneStandsHerAtTheBed) {
  GameOverSet set;
  engine::SceneObject& brekka = set.driver.scene().create("BrekkaParent");
  auto& agent = brekka.addComponent<engine::NavAgent>();
  agent.setDestination({20, 0, 20});
  auto& brain = brekka.addComponent<brekka::EnemyAIBrekka>();
  brain.setEnabled(false);
  engine::SceneObject& body = set.driver.scene().create("BrekkaAnimation", &brekka.transform());
  addClips(set.driver.engine(), body, {"idle", "lookBed"}, 1.5f);
  brain.animationHolder = &body;
  body.getComponent<engine::ClipPlayer>()->play("lookBed");
  engine::SceneObject& spot = set.driver.scene().create("BrekkaEndPos");
  spot.transform().setPositionAndRotation({3.5f, 0, 5.4f}, engine::fromEuler({0, -145, 0}));
  set.dead->brekka = &brekka;
  set.dead->BrekkaEndPos = &spot.transform();
  set.driver.step();

  set.day->startSequence(set.dead->startEndScene());
  EXPECT_TRUE(near(brekka.transform().position(), glm::vec3(3.5f, 0, 5.4f)));
  EXPECT_TRUE(body.getComponent<engine::ClipPlayer>()->isPlaying("idle"));
  EXPECT_FALSE(agent.hasPath() || agent.pathPending()) << "her agent has forgotten where it was sent";
}

}  // namespace
