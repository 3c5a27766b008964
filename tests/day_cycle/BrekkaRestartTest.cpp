// Brekka's return after a knock-down: the delay by level, the random start position, her
// reaction state cleared; and a player dying meanwhile brings her back the next frame.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "day_cycle/brekkaRestart.h"
#include "day_cycle/playerCaught.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/day_cycle/SpineFixture.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GlmExpect.h"
#include "tests/support/JournalTexts.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::near;

// Entry i belongs to BrekkaStartPos(i + 1). The four points differ, so her position alone tells
// which number was used.
const glm::vec3 kStarts[] = {{-6, 0, -6}, {6, 0, -6}, {-6, 0, 6}, {6, 0, 8}};

/// Brekka knocked down (her brain off, so only the return acts on her), her body and eye lock,
/// four start positions and the restart component on the game controller, built in code.
struct Knockdown {
  explicit Knockdown(int level, std::uint64_t seed = 3) : quiet(), driver(60.0, seed) {
    driver.engine().addSystem<engine::NavigationWorld>(engine::NavSettings{});
    driver.engine().addSystem<engine::PhysicsWorld>();
    // Stored before the restart component exists, so the level is in place whenever that component
    // reads it.
    driver.engine().preferences().setInt("DiffData", level);
    engine::Scene& scene = driver.scene();
    engine::SceneObject& her = scene.create("Brekka");
    // Well away from the four start positions, so a return that failed to move her cannot pass the
    // position check.
    her.transform().setPosition({0, 0, 20});
    body = &her.addComponent<engine::CapsuleCollider>();
    brain = &her.addComponent<brekka::EnemyAIBrekka>();
    brain->setEnabled(false);
    agent = &her.addComponent<engine::NavAgent>();
    brain->navComponent = agent;
    engine::SceneObject& animations = scene.create("BrekkaAnimations", &her.transform());
    walk = &animations.addComponent<engine::ClipPlayer>();
    // The player needs a clip called "Walk", since the teddy test sets and reads the speed under
    // that name.
    walk->addClip(static_cast<const engine::AnimationClip&>(
        driver.engine().assets().add(std::make_unique<engine::AnimationClip>("Walk", 1.0f))));
    brain->animationHolder = &animations;
    // The chase pace: walking speed 4.5 and animation speed 1.6, which the teddy test expects to
    // find on the agent and on the Walk clip.
    brain->brekkasVarSpeed = 4.5f;
    brain->brekkasAnimSpeed = 1.6f;
    restart = &scene.create("GameController").addComponent<brekka::brekkaRestart>();
    restart->Brekka = &her;
    restart->BrekkaBody = &scene.create("Body");
    restart->BrekkaEyeLock = &scene.create("EyeLock");
    // Addresses of the four separate fields, so the loop can fill them by index; the object names
    // count from 1 while the index counts from 0.
    engine::Ref<engine::Transform>* starts[] = {&restart->BrekkaStartPos1, &restart->BrekkaStartPos2, &restart->BrekkaStartPos3,
                                    &restart->BrekkaStartPos4};
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject& start = scene.create("BrekkaStartPos" + std::to_string(i + 1));
      start.transform().setPosition(kStarts[i]);
      *starts[i] = &start.transform();
    }
    // Runs a frame with her standing, so the knock-down changes components that have already been
    // through one.
    driver.step();
    knockDown();
  }
  /// As an arrow's knock-down leaves her: down and untagged, her body gone, the eye lock on.
  void knockDown() {
    brain->hitByArrow = brain->ragdollSpawn = true;
    brain->object().setTag("Untagged");
    brain->setBodyPresent(false);
    restart->BrekkaBody->setActive(false);
    restart->BrekkaEyeLock->setActive(true);
  }
  /// As the faded ragdoll does.
  void ragdollFaded() {
    // setTime() settles the count for the level before the timer is switched on to run it down.
    restart->setTime();
    restart->startTimer = true;
  }
  /// Seconds from now until her body is back, at most `limit`.
  double untilBack(double limit) {
    double from = driver.engine().time().time;
    // Turns the limit into frames at 60 per second with two to spare: 31 s becomes 1862. If she
    // never returns, the wait simply ends and the elapsed time is returned, so callers must check
    // the body themselves.
    driver.until([&] { return restart->BrekkaBody->activeSelf(); }, static_cast<int>(limit * 60.0) + 2);
    return driver.engine().time().time - from;
  }

  // Being the first member, it is built before the driver and destroyed after it, and so listens
  // for the engine's whole life.
  testing_support::LogCapture quiet;  // her agent says once that it has no mesh to walk on
  testing_support::FrameDriver driver;
  brekka::EnemyAIBrekka* brain = nullptr;
  engine::CapsuleCollider* body = nullptr;
  engine::NavAgent* agent = nullptr;
  engine::ClipPlayer* walk = nullptr;
  brekka::brekkaRestart* restart = nullptr;
};

TEST(BrekkaRestart, SheReturnsAfterTheDelayOfTheLevel) {
  struct Case {
    int level;
    float sceneCount;  // what the scene left in timerCount
    double seconds;
  };
  // Levels 0 to 3 replace the count left by the scene: level 2 turns 12 into 0. Other values leave
  // it alone, so level 4 waits its 12 s and level -1 its 7 s.
  const Case cases[] = {{0, 0, 30}, {1, 0, 90}, {2, 12, 0}, {3, 12, 0}, {4, 12, 12}, {-1, 7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Knockdown house(c.level);
    // Set before ragdollFaded(), whose setTime() either overwrites this value or keeps it.
    house.restart->timerCount = c.sceneCount;
    house.ragdollFaded();
    // The extra second lets a late return be measured instead of cut off. For level 0 the check
    // below accepts about 30 to 30.033 s, a frame either side of the expected one.
    double back = house.untilBack(c.seconds + 1.0);
    EXPECT_TRUE(house.restart->BrekkaBody->activeSelf());
    // She returns in the first frame in which the count has gone below zero.
    EXPECT_NEAR(back, c.seconds + 1.0 / 60.0, 1.0 / 60.0 + 1e-6);
    EXPECT_FALSE(house.restart->startTimer);
  }
}

TEST(BrekkaRestart, SheComesBackAtTheDrawnStartPositionWithHerStateCleared) {
  // Level 2 has no delay, so a single frame after the ragdoll fades is enough to bring her back.
  Knockdown house(2);
  brekka::EnemyAIBrekka& b = *house.brain;
  std::set<int> drawn;
  for (int round = 0; round < 40; ++round) {
    house.knockDown();
    // Each flag is set to the opposite of what the return should leave, and the timers to 1 and 2
    // instead of 15 and 20, so a field the reset skips is noticed.
    b.hitByGun = b.hitByCar = b.freeze = b.brekkaStandBesideCar = b.bastuKilled = b.brekkaInBastu = true;
    b.bastuTimeOff = b.huntPlayer = b.brekkaIsFollow = b.hitByPepperStart = b.brekkaPepperReact = true;
    b.hitByPepper = b.seePlayer = true;
    b.waypointStop = false;
    b.bastuTimer = 1.0f;
    b.bastuDoorTimer = 2.0f;
    // Called for its effect, with the result dropped: the same game serves forty rounds, and the
    // check below wants this round's line alone.
    testing_support::journalTexts(house.driver.engine(), "brekka returns");
    house.ragdollFaded();
    house.driver.step();
    int number = static_cast<int>(house.restart->RandomNR);
    // The range is asserted before the number is used as an index: 3 reads kStarts[2], while 0 or
    // 5 would read outside the array.
    ASSERT_GE(number, 1);
    ASSERT_LE(number, 4);
    drawn.insert(number);
    EXPECT_EQ(testing_support::journalTexts(house.driver.engine(), "brekka returns"),
              std::vector<std::string>{"brekka returns at BrekkaStartPos" + std::to_string(number)});
    EXPECT_TRUE(near(b.transform().position(), kStarts[number - 1])) << "round " << round;
    EXPECT_TRUE(b.object().activeSelf());
    EXPECT_TRUE(b.object().compareTag("brekka")) << "volumes and arrows know her again";
    EXPECT_TRUE(house.body->inWorld()) << "her body stands again";
    EXPECT_FALSE(b.hitByArrow || b.hitByGun || b.hitByCar || b.freeze || b.brekkaStandBesideCar || b.bastuKilled ||
                 b.ragdollSpawn || b.brekkaInBastu || b.bastuTimeOff || b.huntPlayer || b.brekkaIsFollow ||
                 b.hitByPepperStart || b.brekkaPepperReact || b.hitByPepper || b.seePlayer)
        << "round " << round;
    EXPECT_TRUE(b.waypointStop);
    EXPECT_FLOAT_EQ(b.bastuTimer, 15.0f);
    EXPECT_FLOAT_EQ(b.bastuDoorTimer, 20.0f);
    EXPECT_FALSE(house.restart->BrekkaEyeLock->activeSelf());
  }
  // Seeing 1 and 4 shows that neither end of the range is shut out of the draw.
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
}

TEST(BrekkaRestart, TheTeddyAndTheSpiderDecideHowSheReturns) {
  struct Case {
    bool teddy, spiderDead;
    bool teddyAfter, spiderAfter;
    bool chasePace;
  };
  // Only a held teddy with a living spider survives the return, and it brings her back at chase
  // pace. A dead spider clears both flags and leaves the speeds as they were.
  const Case cases[] = {
      {false, false, false, false, false},
      {false, true, false, false, false},
      {true, true, false, false, false},
      {true, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("teddy ") + (c.teddy ? "held" : "not held") + ", spider " +
                 (c.spiderDead ? "dead" : "alive"));
    Knockdown house(3);
    // Both speeds start at 1, unlike 4.5 and 1.6, so an unchanged value and a chase pace cannot be
    // confused.
    house.agent->speed = 1.0f;
    house.walk->setSpeed("Walk", 1.0f);
    house.brain->playerHaveTeddy = c.teddy;
    house.brain->spiderIsDead = c.spiderDead;
    house.ragdollFaded();
    house.driver.step();
    EXPECT_EQ(house.brain->playerHaveTeddy, c.teddyAfter);
    EXPECT_EQ(house.brain->spiderIsDead, c.spiderAfter);
    EXPECT_FLOAT_EQ(house.agent->speed, c.chasePace ? 4.5f : 1.0f);
    EXPECT_FLOAT_EQ(house.walk->speed("Walk"), c.chasePace ? 1.6f : 1.0f);
  }
}

TEST(BrekkaRestart, AFallDeathWhileSheIsDownBringsHerBackTheNextFrame) {
  // Level 1 means a 90 s wait, long enough that a return after about five seconds can only be due
  // to the player's death.
  spine_fixture::SpineGame game({{"DiffData", 1}});
  ASSERT_TRUE(game.runDayOne());
  auto& restart = *game.controller<brekka::brekkaRestart>();
  brekka::EnemyAIBrekka& brain = *game.brain();
  brain.ragdollSpawn = true;
  restart.setTime();
  restart.startTimer = true;
  game.find("Brekka/Body")->setActive(false);
  game.driver.seconds(5.0);
  ASSERT_TRUE(restart.startTimer) << "90 s to go on the easy level";

  auto& caught = *game.find("Player")->getComponent<brekka::playerCaught>();
  caught.startSequence(caught.fallingDead());
  // The flag is up as soon as the sequence starts, before another frame runs; the restart
  // component acts on it in the next step and lowers it again.
  EXPECT_TRUE(restart.playerFallDead);
  game.driver.step();
  EXPECT_FALSE(restart.startTimer);
  EXPECT_FALSE(restart.playerFallDead);
  EXPECT_NE(game.find("Brekka/Body"), nullptr);
  int number = static_cast<int>(restart.RandomNR);
  ASSERT_GE(number, 1);
  ASSERT_LE(number, 4);
  // Reuses kStarts, so this game's start positions have to agree with that table.
  EXPECT_TRUE(near(game.find("Brekka")->transform().position(), kStarts[number - 1]));
  EXPECT_FALSE(brain.ragdollSpawn);
}

}  // namespace
