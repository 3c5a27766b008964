// The small creatures on fixtures built in code: the spider's bite and death, its run, the
// crow's attack, the apparition's fades and the mannequin's head. The volumes and contacts are
// called as the physics would call them; the shipped house's play tests show them there.

#include <gtest/gtest.h>

#include <cmath>

#include "audio/soundEffects.h"
#include "day_cycle/playerCaught.h"
#include "enemy/CrowControl.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/manikinMove.h"
#include "enemy/nivellaAppear.h"
#include "enemy/spiderControll.h"
#include "enemy/spiderVolumes.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "player/playerInBeartrap.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FrameDriver.h"

namespace {

using brekka::spiderControll;

/// The player's side of a death, counting the deaths it is asked for.
struct CountingCaught : brekka::playerCaught {
  // Empty overrides keep the real start and per-frame work of playerCaught out of the fixture,
  // which has none of the rest of the player set up.
  void start() override {}
  void update() override {}
  engine::Sequence fallingDead() override {
    ++deaths;
    // The co_return makes this a coroutine that ends without waiting, so a death adds to the count
    // and takes no time.
    co_return;
  }
  int deaths = 0;
};

// Builds a small scene with the spider, the player and Brekka, and wires the spider's references
// by hand. The tests then set flags or call its methods directly, advance the driver and read the
// results from the spider, the brain and the death counter.
struct SpiderNest {
  SpiderNest() {
    engine::SceneObject& brekkaObject = scene().create("BrekkaParent");
    brain = &brekkaObject.addComponent<brekka::EnemyAIBrekka>();
    // Her brain is switched off so that it takes no decisions of its own; the flags the tests read
    // from it are then the ones the spider wrote.
    brain->setEnabled(false);
    engine::SceneObject& playerObject = scene().create("Player");
    playerObject.setTag("Player");
    playerObject.transform().setPosition({0.0f, 0.0f, 6.0f});
    caught = &playerObject.addComponent<CountingCaught>();
    start = &scene().create("SpiderStart").transform();
    start->setPosition({0.0f, 0.0f, 0.0f});
    engine::SceneObject& spiderObject = scene().create("Spider");
    spider = &spiderObject.addComponent<spiderControll>();
    spider->Brekka = &brekkaObject;
    spider->PlayerPos = &playerObject.transform();
    // The spider is its own parent here, so the tests can follow its movement on the object named
    // "Spider".
    spider->spiderParent = &spiderObject;
    spider->spiderStartPosition = start;
    spider->spiderPlayerPosition = start;
    spider->inactivateSpider = &scene().create("SpiderBody");
    spider->inactivateSpiderTrigger = &scene().create("SpiderWake");
    wake = &spider->inactivateSpiderTrigger->addComponent<brekka::spiderWakeVolume>();
    wake->spider = &spiderObject;
    spider->meatOnPlate = &scene().create("Meat");
    engine::SceneObject& controller = scene().create("GameController");
    blood = &controller.addComponent<brekka::playerInBeartrap>();
    blood->bloodScreenBitenTexture = &scene().create("BloodScreenBiten");
    // Hidden at first, so that finding it active later shows that the bite switched it on.
    blood->bloodScreenBitenTexture->setActive(false);
    spider->gameController = &controller;
    // The first step comes after the wiring, so the components meet complete references when they
    // first run.
    driver.step();
  }
  engine::Scene& scene() { return driver.scene(); }
  engine::SceneObject& player() { return *scene().find("Player"); }

  // The driver holds the scene in which the objects below live. The pointers don't own anything,
  // and they go stale when the scene destroys their object, as happens to wake's object 8 s after
  // the spider's death.
  testing_support::FrameDriver driver{50.0};
  brekka::EnemyAIBrekka* brain = nullptr;
  CountingCaught* caught = nullptr;
  engine::Transform* start = nullptr;
  spiderControll* spider = nullptr;
  brekka::spiderWakeVolume* wake = nullptr;
  brekka::playerInBeartrap* blood = nullptr;
};

// Brackets the return to the nest: at about 7.9 s after the bite another attack does nothing, at
// about 8.1 s the spider is reset and the next attack counts as a second death.
TEST(Spider, BitesOnceUntilItIsBackAtItsStart) {
  SpiderNest nest;
  nest.spider->huntPlayer = true;
  nest.spider->attack();
  nest.spider->attack();
  EXPECT_EQ(nest.caught->deaths, 1) << "one bite until it is reset";
  nest.driver.step();
  EXPECT_TRUE(nest.blood->bloodScreenBitenTexture->activeSelf()) << "the bite's blood shows";
  EXPECT_TRUE(nest.brain->playerGetCaught);
  EXPECT_TRUE(nest.brain->playerFallDeath);
  EXPECT_FALSE(nest.spider->huntPlayer);
  nest.driver.seconds(7.9);
  nest.spider->attack();
  EXPECT_EQ(nest.caught->deaths, 1) << "still on its way back";
  nest.driver.seconds(0.2);
  EXPECT_FALSE(nest.spider->SpiderBitePlayer);
  EXPECT_TRUE(nest.spider->spiderInNest);
  nest.spider->attack();
  EXPECT_EQ(nest.caught->deaths, 2);
}

// Runs the same death twice, with ragdollSpawn marking Brekka as down in the second round. When
// she is up, both spiderIsDead and playerHaveTeddy are set on her brain; when she is down, both
// stay false.
TEST(Spider, DeathIsFinalAndHuntsThePlayerOnlyWhileBrekkaIsUp) {
  for (bool brekkaDown : {false, true}) {
    SCOPED_TRACE(brekkaDown ? "Brekka down" : "Brekka up");
    SpiderNest nest;
    nest.brain->ragdollSpawn = brekkaDown;
    nest.spider->spiderIsDead();
    EXPECT_EQ(nest.brain->spiderIsDead, !brekkaDown);
    EXPECT_EQ(nest.brain->playerHaveTeddy, !brekkaDown);
    nest.spider->attack();
    // Hunting is switched on after the death on purpose: without it, an unmoved spider would prove
    // nothing.
    nest.spider->huntPlayer = true;
    const glm::vec3 at = nest.scene().find("Spider")->transform().position();
    nest.driver.seconds(7.9);
    EXPECT_EQ(nest.caught->deaths, 0) << "a dead spider does not bite";
    EXPECT_EQ(nest.scene().find("Spider")->transform().position(), at) << "nor run";
    EXPECT_NE(nest.scene().find("SpiderBody"), nullptr);
    nest.driver.seconds(0.2);
    // Looked up by name, because the pointers kept in the spider and the nest would now refer to
    // destroyed objects.
    EXPECT_EQ(nest.scene().find("SpiderBody"), nullptr) << "its body is gone 8 s after death";
    EXPECT_EQ(nest.scene().find("SpiderWake"), nullptr);
  }
}

TEST(Spider, WakesForTheMeatWhileThereIsSomeElseForThePlayer) {
  for (bool meat : {true, false}) {
    SCOPED_TRACE(meat ? "meat on the plate" : "plate empty");
    SpiderNest nest;
    nest.spider->meatOnPlate->setActive(meat);
    // Calls the volume's handler directly, so the player's position, 6 units away, plays no part.
    // One of foodTime and huntPlayer is set, depending on whether the meat object is active.
    nest.wake->onTriggerEnter(nest.player());
    EXPECT_EQ(nest.spider->foodTime, meat);
    EXPECT_EQ(nest.spider->huntPlayer, !meat);
    EXPECT_FALSE(nest.spider->inactivateSpiderTrigger->activeSelf()) << "the volume wakes it once";
  }
}

TEST(Spider, HuntsTowardThePlayerTurningOnTheLevel) {
  SpiderNest nest;
  nest.spider->spiderSpeed = 2.0f;
  nest.spider->damping = 6.0f;
  engine::Transform& body = nest.scene().find("Spider")->transform();
  body.setRotation(engine::fromEuler({0.0f, 90.0f, 0.0f}));
  // The player is placed 3 units up, so a spider that aimed straight at him would pitch upward. It
  // also starts a quarter turn away from him, so ending within 20 degrees requires a real turn.
  nest.player().transform().setPosition({0.0f, 3.0f, 6.0f});
  nest.spider->huntPlayer = true;
  nest.driver.seconds(1.0);
  const glm::vec3 at = body.position();
  EXPECT_GT(at.z, 0.5f) << "it closed on the player";
  EXPECT_NEAR(engine::forward(body.rotation()).y, 0.0f, 1e-4f) << "it turns about the vertical only";
  EXPECT_LT(engine::angleBetween(engine::forward(body.rotation()), {0.0f, 0.0f, 1.0f}), 20.0f);
  nest.spider->playerCaught = true;
  // One step passes before the position is recorded, so the spider has seen the flag by then and
  // any last movement is not counted against it.
  nest.driver.step();
  const glm::vec3 held = body.position();
  nest.driver.seconds(0.5);
  EXPECT_EQ(body.position(), held) << "once Brekka has the player it stops";
}

TEST(Crow, AttacksOncePerReachAndLeavesOneHearingVolume) {
  testing_support::FrameDriver driver{50.0};
  // An empty template is enough, since the test needs just the copy's name and position. The crow
  // keeps a pointer to it, so it has to live as long as the crow may still attack.
  engine::CodeTemplate hear("CrowHear", [](engine::SceneObject&) {});
  engine::Transform& spot = driver.scene().create("CrowHearSP").transform();
  spot.setPosition({1.0f, 2.0f, 3.0f});
  auto& crow = driver.scene().create("Crow").addComponent<brekka::CrowControl>();
  crow.BrekkaHear = &hear;
  crow.BrekkaHearSP = &spot;
  driver.step();
  crow.playerSteal = true;
  // The attack is still running at 1.0 s and over by 1.6 s; the hearing copy appears between those
  // two moments, not at the start.
  driver.seconds(1.0);
  EXPECT_TRUE(crow.isAttacking);
  EXPECT_EQ(driver.scene().find("CrowHear(Clone)"), nullptr);
  driver.seconds(0.6);
  EXPECT_FALSE(crow.isAttacking);
  EXPECT_FALSE(crow.playerSteal);
  engine::SceneObject* copy = driver.scene().find("CrowHear(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), spot.position());
  driver.seconds(3.0);
  int copies = 0;
  // find returns a single object and could not reveal a second copy, so the whole scene is
  // counted. The 3 s wait before this is longer than one attack, which gives a repeated one time
  // to leave its copy.
  for (const auto& object : driver.scene().objects()) copies += object->name() == "CrowHear(Clone)";
  EXPECT_EQ(copies, 1) << "no new attack without a new reach";
}

TEST(Nivella, FadesInOutInAndOutAndIsGoneAfter21Seconds) {
  testing_support::FrameDriver driver{50.0};
  engine::SceneObject& apparition = driver.scene().create("Nivella");
  auto& ghost = apparition.addComponent<brekka::nivellaAppear>();
  ghost.fadeSpeed = 20.0f;
  engine::SceneObject& figure = driver.scene().create("Figure");
  auto& renderer = figure.addComponent<engine::Renderer>();
  // The fade starts from fully transparent, which is what lets it reach 1.0 by the first mark.
  renderer.material().color.w = 0.0f;
  ghost.nivellaTexture = &figure;
  engine::SceneObject& mist = driver.scene().create("Mist");
  auto& emitter = mist.addComponent<engine::ParticleEmitter>();
  ghost.particleSys = &mist;
  // A reference into the material, so each check reads the current value. The figure is an object
  // apart from the apparition.
  const float& alpha = renderer.material().color.w;
  struct Mark {
    double at;  // seconds since it showed
    float alpha;
  };
  double now = 0.0;
  // The marks are times since the start, so the driver advances by the differences: 5, 4, 5 and 2
  // s. With a fadeSpeed of 20 the opacity changes by 0.2 a second: 1.0 at 5 s falls to 0.2 at 9 s,
  // and 1.0 at 14 s falls to 0.6 at 16 s.
  for (const Mark& mark : {Mark{5.0, 1.0f}, Mark{9.0, 0.2f}, Mark{14.0, 1.0f}, Mark{16.0, 0.6f}}) {
    driver.seconds(mark.at - now);
    now = mark.at;
    EXPECT_NEAR(alpha, mark.alpha, 0.03f) << "at " << mark.at << " s";
  }
  EXPECT_TRUE(emitter.isEmitting());
  driver.seconds(1.1);
  EXPECT_FALSE(emitter.isEmitting()) << "its mist stops 17 s after it showed";
  driver.seconds(3.8);
  EXPECT_NE(driver.scene().find("Nivella"), nullptr);
  // About 20.9 s have passed. At 0.2 a second from 1.0 at 14 s, a fade without a lower limit would
  // be near -0.4 by now.
  EXPECT_GE(alpha, 0.0f) << "the fade stops at nothing";
  driver.seconds(0.2);
  EXPECT_EQ(driver.scene().find("Nivella"), nullptr);
}

// Follows one timeline counted from the first visit: a second visit at 3 s, the end of the turning
// at 5 s and the removal of the head at 35 s. The second visit restarts neither timer.
TEST(Mannequin, TurnsItsHeadForEachVisitCreaksOnceAndLosesItsHeadAfter35Seconds) {
  testing_support::AudioRig rig(50.0);
  // The clip lasts 0.5 s and has ended well before the second visit, so a single start there is
  // not due to the sound still playing.
  engine::SoundClip creak = testing_support::clipOf(0.5, "manakin");
  auto& bank = rig.scene().create("SoundEffects").addComponent<brekka::soundEffects>();
  bank.manakin = &creak;
  engine::SceneObject& player = rig.scene().create("Player");
  player.setTag("Player");
  // Three units of height make a head that tilted toward the player show up in the check on
  // facing.y.
  player.transform().setPosition({5.0f, 3.0f, 0.0f});
  engine::SceneObject& head = rig.scene().create("Head");
  auto& look = head.addComponent<brekka::manikinMove>();
  rig.driver.step();
  look.onTriggerEnter(player);
  rig.driver.seconds(3.0);
  const glm::vec3 facing = engine::forward(head.transform().rotation());
  EXPECT_GT(facing.x, 0.95f) << "it looks toward the player";
  EXPECT_NEAR(facing.y, 0.0f, 1e-4f);
  look.onTriggerEnter(player);
  EXPECT_EQ(testing_support::voicesStarted(*rig.backend, "manakin"), 1) << "its sound plays once";
  rig.driver.seconds(2.1);
  EXPECT_FALSE(look.startStopMoving) << "the first visit's timer stops the turn 5 s after it";
  // The player moves to the opposite side, so a head that was still turning would swing away from
  // +x within the next second.
  player.transform().setPosition({-5.0f, 3.0f, 0.0f});
  rig.driver.seconds(1.0);
  EXPECT_GT(engine::forward(head.transform().rotation()).x, 0.9f) << "still when not turning";
  // Brings the time since the first visit to about 34.9 s, just before the head goes; the next 0.3
  // s carry it past 35 s. After that, head and look refer to a destroyed object and must not be
  // used.
  rig.driver.seconds(28.8);
  EXPECT_NE(rig.scene().find("Head"), nullptr);
  rig.driver.seconds(0.3);
  EXPECT_EQ(rig.scene().find("Head"), nullptr) << "35 s after the first visit";
}

}  // namespace
