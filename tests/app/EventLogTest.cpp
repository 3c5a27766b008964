// The headless event log: the journal's entries as lines at the game time they were posted,
// taken once each, in the frame they happen (a scene load too); and the headless run's printout.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/EventLog.h"
#include "app/HeadlessRun.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/FrameDriver.h"

namespace {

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
  Script& script = driver.scene().create("Script").addComponent<Script>();

  void post(const std::string& text) { driver.engine().journal().post(text); }
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (const auto& e : log.take()) out.push_back(app::eventLine(e.time, e.what));
    return out;
  }
};

}  // namespace

TEST(EventLog, TheJournalsEntriesAreLinesAtTheTimeTheyWerePostedTakenOnce) {
  LoggedGame game;
  game.post("before the first frame");
  game.script.actions = {
      {1.0, [&](Script&) { game.post("noise at (1.00, 0.00, 2.00)"); }},
      {1.5, [&](Script&) { game.post("brekka mode investigate"); }},
      {1.5, [&](Script&) { game.post("brekka mode chase"); }},
      {12.25, [&](Script&) { game.post("caught in the open"); }},
  };
  game.driver.seconds(2.0);
  EXPECT_EQ(game.lines(), (std::vector<std::string>{
                              "    0.00  before the first frame",
                              "    1.00  noise at (1.00, 0.00, 2.00)",
                              "    1.50  brekka mode investigate",
                              "    1.50  brekka mode chase",
                          }));
  EXPECT_TRUE(game.lines().empty()) << "each event is taken once";
  game.driver.seconds(10.5);
  EXPECT_EQ(game.lines(), std::vector<std::string>{"   12.25  caught in the open"})
      << "the time keeps two decimals right-aligned in eight columns";
  EXPECT_TRUE(game.driver.engine().journal().take().empty()) << "the log took the journal's entries";
}

// The log runs after the scene module, so a load is in the take that follows its frame.
TEST(EventLog, ASceneLoadIsInTheFrameOfTheLoad) {
  testing_support::ContentFolder content;
  content.buildList({"First", "Second"});
  content.scene("First", R"({"objects": []})");
  content.scene("Second", R"({"objects": [{"name": "Bed"}]})");
  testing_support::FrameDriver driver{60.0};
  engine::ComponentRegistry registry;
  auto& scenes = driver.engine().addSystem<engine::SceneManager>(driver.engine(), registry, content.root());
  auto& log = driver.engine().addSystem<app::EventLog>();
  std::vector<engine::SceneError> errors;
  ASSERT_TRUE(scenes.readBuildList(errors));
  ASSERT_TRUE(scenes.loadNow("First").empty());
  driver.step();
  scenes.loadScene("Second");
  driver.step();
  std::vector<std::string> lines;
  for (const auto& e : log.take()) lines.push_back(app::eventLine(e.time, e.what));
  EXPECT_EQ(lines, (std::vector<std::string>{"    0.00  scene First loaded", "    0.03  scene Second loaded"}));
}

TEST(EventLog, EntriesTheJournalHadToDropShowAsOneEventBeforeTheKeptOnes) {
  LoggedGame game;
  const std::size_t capacity = game.driver.engine().journal().capacity();
  game.script.actions = {{0.5, [&](Script&) {
                            for (std::size_t i = 0; i < capacity + 3; ++i) game.post("event " + std::to_string(i));
                          }}};
  game.driver.seconds(1.0);
  std::vector<std::string> lines = game.lines();
  ASSERT_EQ(lines.size(), capacity + 1);
  EXPECT_EQ(lines[0], "    0.50  journal dropped 3 events");
  EXPECT_EQ(lines[1], "    0.50  event 3") << "the oldest kept entry";
  EXPECT_EQ(lines.back(), "    0.50  event " + std::to_string(capacity + 2));

  game.script.actions = {{1.5, [&](Script&) { game.post("later"); }}};
  game.driver.seconds(1.0);
  EXPECT_EQ(game.lines(), std::vector<std::string>{"    1.50  later"}) << "a drop is told once";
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
  // Its preferences start empty, as on a first start, so the controls card shows.
  EXPECT_EQ(out.str(), "    0.00  start, seed 7\n    0.00  scene Scene loaded\n    0.00  controls card shown\n    2.00  end\n");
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
