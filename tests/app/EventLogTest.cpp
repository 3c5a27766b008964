// The headless event log: each kind of event line at the game time it happened, from a small
// scene built in code and driven at 60 frames a second.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/EventLog.h"
#include "app/HeadlessRun.h"
#include "day_cycle/playerCaught.h"
#include "day_cycle/startNewDay.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/NoiseMarker.h"
#include "engine/core/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiImage.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/FrameDriver.h"

namespace {

using brekka::EnemyAIBrekka;

// The game's components with their own behaviour switched off, so only the script below
// changes their public state.
struct StillBrain : EnemyAIBrekka {
  void start() override {}
  void fixedUpdate() override {}
};
struct StillDays : brekka::startNewDay {
  void start() override {}
  void update() override {}
};
struct StillCatch : brekka::playerCaught {
  void start() override {}
  void update() override {}
};

// Runs each action once, in the first frame whose game time reaches its time.
struct Script : engine::Component {
  std::string_view typeName() const override { return "Script"; }
  std::vector<std::pair<double, std::function<void(Script&)>>> actions;
  void update() override {
    for (auto& [at, action] : actions) {
      if (action && time().time >= at) std::exchange(action, nullptr)(*this);
    }
  }
};

struct LoggedGame {
  testing_support::FrameDriver driver{60.0};
  app::EventLog& log = driver.engine().addSystem<app::EventLog>();
  engine::Scene& scene = driver.scene();
  Script& script = scene.create("Script").addComponent<Script>();

  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (const auto& e : log.take()) out.push_back(app::eventLine(e.time, e.what));
    return out;
  }
};

}  // namespace

TEST(EventLog, BrekkasModeFollowsHerFlags) {
  testing_support::FrameDriver driver;
  engine::SceneObject& nav = driver.scene().create("Nav7");
  struct Case {
    const char* mode;
    std::function<void(EnemyAIBrekka&)> set;
  } cases[] = {
      {"patrol Nav7", [](EnemyAIBrekka&) {}},
      {"wait Nav7", [](EnemyAIBrekka& b) { b.waypointStop = true; }},
      {"patrol", [](EnemyAIBrekka& b) { b.target = nullptr; }},
      {"door", [](EnemyAIBrekka& b) { b.brekkaSeeDoor = true; }},
      {"locked-door", [](EnemyAIBrekka& b) { b.brekkaSeeLockedDoor = b.brekkaSeeDoor = true; }},
      {"trap", [](EnemyAIBrekka& b) { b.droppingBeartrap = b.brekkaSeeDoor = true; }},
      {"investigate", [](EnemyAIBrekka& b) { b.brekkaHearObject = b.droppingBeartrap = b.waypointStop = true; }},
      {"search", [](EnemyAIBrekka& b) { b.BrekkaSearching = b.brekkaHearObject = true; }},
      {"chase", [](EnemyAIBrekka& b) { b.brekkaIsFollow = b.BrekkaSearching = b.brekkaSeeLockedDoor = true; }},
      {"look-under-bed", [](EnemyAIBrekka& b) { b.brekkaLookUnderBed = b.brekkaIsFollow = true; }},
      {"stopped", [](EnemyAIBrekka& b) { b.playerGetCaught = b.playerFallDeath = b.brekkaIsFollow = true; }},
      {"catch", [](EnemyAIBrekka& b) { b.attackingPlayer = b.playerGetCaught = b.brekkaLookUnderBed = true; }},
      {"down arrow", [](EnemyAIBrekka& b) { b.hitByArrow = b.attackingPlayer = true; }},
      {"down shotgun", [](EnemyAIBrekka& b) { b.hitByGun = b.brekkaIsFollow = true; }},
      {"down sauna", [](EnemyAIBrekka& b) { b.bastuKilled = true; }},
      {"off", [](EnemyAIBrekka& b) { b.setEnabled(false); }},
  };
  for (const auto& c : cases) {
    auto& brain = driver.scene().create("Brekka").addComponent<StillBrain>();
    brain.target = &nav.transform();
    c.set(brain);
    EXPECT_EQ(app::brekkaMode(brain), c.mode);
  }
}

TEST(EventLog, EachEventIsALineAtTheGameTimeItHappened) {
  LoggedGame game;
  engine::SceneObject& nav = game.scene.create("Nav1");
  auto& brain = game.scene.create("BrekkaParent").addComponent<StillBrain>();
  brain.target = &nav.transform();
  auto& days = game.scene.create("GameController").addComponent<StillDays>();
  engine::UiImage& title = game.scene.create("Day1Title").addComponent<engine::UiImage>();
  title.color.w = 0.0f;
  days.day1 = &title;
  auto& caught = game.scene.create("Player").addComponent<StillCatch>();
  engine::CodeTemplate marker("TempNavObjects", [](engine::SceneObject& m) { m.setTag("noiseobject"); });
  Script& vase = game.scene.create("Vase").addComponent<Script>();  // the noise comes from where it falls
  vase.transform().setPosition({1.0f, 0.0f, 2.0f});

  game.script.actions = {
      {1.0, [&](Script&) { brekka::placeMarkerReplacing(vase, &marker); }},
      {1.5, [&](Script&) { brain.brekkaHearObject = true; }},
      {2.0, [&](Script&) { title.color.w = 0.1f; }},
      {2.5, [&](Script&) { title.color.w = 0.0f; }},
      {3.0, [&](Script&) { brain.brekkaIsFollow = true; }},
      {3.25, [&](Script&) { caught.brekkaTakePlayer = true; }},
  };
  game.driver.seconds(4.0);
  EXPECT_EQ(game.lines(), (std::vector<std::string>{
                              "    0.02  brekka mode patrol Nav1",
                              "    1.00  noise at (1.00, 0.00, 2.00)",
                              "    1.50  brekka mode investigate",
                              "    2.00  day 1 title shown",
                              "    3.00  brekka mode chase",
                              "    3.25  caught in the open",
                          }));
}

TEST(EventLog, CatchesUnderABedAndFallsHaveTheirOwnLines) {
  LoggedGame game;
  auto& brain = game.scene.create("BrekkaParent").addComponent<StillBrain>();
  game.scene.create("Player").addComponent<StillCatch>();
  game.script.actions = {
      {0.5, [&](Script&) { brain.hidingUnderBed2 = brain.brekkaLookUnderBed = true; }},
      {1.0, [&](Script&) { brain.playerGetCaught = brain.playerFallDeath = true; }},
  };
  game.driver.seconds(1.5);
  EXPECT_EQ(game.lines(), (std::vector<std::string>{
                              "    0.02  brekka mode patrol",
                              "    0.50  brekka mode look-under-bed",
                              "    0.50  caught under bed 2",
                              "    1.00  brekka mode stopped",
                              "    1.00  fell to death",
                          }));
}

// A second marker replacing the first is a second noise; the one a new scene brings is its own.
TEST(EventLog, ASceneLoadPrintsItsLineAndStartsTheWatchAfresh) {
  testing_support::ContentFolder content;
  content.buildList({"First", "Second"});
  content.scene("First", R"({"objects": []})");
  content.scene("Second", R"json({"objects": [{"name": "TempNavObjects(Clone)", "transform": {"position": [4, 0, 0]}}]})json");
  LoggedGame game;
  engine::ComponentRegistry registry;
  auto& scenes = game.driver.engine().addSystem<engine::SceneManager>(game.driver.engine(), registry, content.root());
  std::vector<engine::SceneError> errors;
  ASSERT_TRUE(scenes.readBuildList(errors));
  scenes.onSceneLoaded([&](const std::string& name) { game.log.sceneLoaded(game.driver.engine().time().time, name); });
  engine::CodeTemplate marker("TempNavObjects", [](engine::SceneObject&) {});
  game.script.actions = {
      {0.5, [&](Script& s) { brekka::placeMarkerReplacing(s, &marker); }},
      {0.75, [&](Script& s) { brekka::placeMarkerReplacing(s, &marker); }},
      {1.0, [&](Script&) { scenes.loadScene("Second"); }},
  };
  game.driver.seconds(1.5);
  EXPECT_EQ(game.lines(), (std::vector<std::string>{
                              "    0.50  noise at (0.00, 0.00, 0.00)",
                              "    0.75  noise at (0.00, 0.00, 0.00)",
                              "    1.00  scene Second loaded",
                              "    1.02  noise at (4.00, 0.00, 0.00)",
                          }));
}

// The headless run: a start line, the scene's line, the events, an end line; nothing else.
TEST(HeadlessRun, PrintsAStartLineTheEventsAndAnEndLine) {
  testing_support::ContentFolder content;
  content.buildList({"Scene"});
  content.scene("Scene", R"({"objects": [{"name": "Floor"}]})");
  app::Options options;
  options.headless = true;
  options.seconds = 2;
  options.seed = 7;
  options.content = content.root();
  std::ostringstream out, err;
  EXPECT_EQ(app::runHeadless(options, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "    0.00  start, seed 7\n    0.00  scene Scene loaded\n    2.00  end\n");
}

// Brekka patrolling the enemy fixture's house: the same seed gives the same lines.
TEST(HeadlessRun, TheSameSeedPrintsTheSameLines) {
  app::Options options;
  options.headless = true;
  options.seconds = 30;
  options.content = std::filesystem::path(__FILE__).parent_path().parent_path() / "enemy/content";
  std::ostringstream first, second, err;
  ASSERT_EQ(app::runHeadless(options, first, err), 0) << err.str();
  ASSERT_EQ(app::runHeadless(options, second, err), 0) << err.str();
  EXPECT_EQ(first.str(), second.str());
  EXPECT_NE(first.str().find("brekka mode patrol Nav"), std::string::npos) << first.str();
  EXPECT_NE(first.str().find("brekka mode wait Nav"), std::string::npos) << first.str();
}
