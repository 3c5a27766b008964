// The engine's journal: posts stamped with the scaled game time wherever in the frame they come
// from, handed over oldest first and once, bounded with a count of what was dropped; and the
// scene module's own entry for every load that completes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Journal.h"
#include "engine/core/Time.h"
#include "tests/engine/SceneFileFixture.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

namespace {

// Posts what it is doing in a physics step and in an update, once each per frame asked for.
struct Poster : engine::Component {
  std::string_view typeName() const override { return "Poster"; }
  // Silent until a test sets postSteps, so that physics steps add entries just where they are
  // wanted.
  void fixedUpdate() override {
    if (postSteps) engine().journal().post("step");
  }
  // The frame number in the text lets the expected lists show which frame an entry came from.
  void update() override { engine().journal().post("update " + std::to_string(time().frameCount)); }
  bool postSteps = false;
};

// Leaves out the times, so a test can compare order and wording in one go and check the times with
// a tolerance.
std::vector<std::string> texts(const std::vector<engine::JournalEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.text);
  return out;
}

}  // namespace

TEST(Journal, EntriesCarryTheScaledGameTimeAndAreHandedOverOnce) {
  // At 50 frames a second a frame lasts 0.02 s, and at normal speed each of the first two frames
  // holds exactly one physics step, posted ahead of its update.
  testing_support::FrameDriver driver{50.0};
  auto& poster = driver.scene().create("Poster").addComponent<Poster>();
  poster.postSteps = true;
  driver.frames(2);
  // The third frame now adds just 0.01 s of game time, half a physics step. The fourth adds the
  // other half, which is why "step" comes back beside "update 4".
  driver.engine().setTimeScale(0.5f);
  driver.frames(1);

  std::vector<engine::JournalEntry> taken = driver.engine().journal().take();
  EXPECT_EQ(texts(taken), (std::vector<std::string>{"step", "update 1", "step", "update 2", "update 3"}))
      << "oldest first; at half speed the third frame holds no full physics step";
  ASSERT_EQ(taken.size(), 5u);
  EXPECT_NEAR(taken[0].time, 0.02, 1e-6) << "a physics step posts at its frame's game time";
  EXPECT_NEAR(taken[3].time, 0.04, 1e-6);
  EXPECT_NEAR(taken[4].time, 0.05, 1e-6) << "scaled time: half of the third frame";
  EXPECT_TRUE(driver.engine().journal().take().empty()) << "taken entries are gone";

  driver.frames(1);
  EXPECT_EQ(texts(driver.engine().journal().take()), (std::vector<std::string>{"step", "update 4"}));
}

TEST(Journal, PastItsCapacityItKeepsTheNewestAndCountsTheDropped) {
  engine::Time clock;
  // The journal reads the clock at each post, not at construction: the loop moves the clock on,
  // and "event 3" is stamped 3.0. With room for three, events 1 and 2 are pushed out and counted
  // as dropped.
  engine::Journal journal(clock, 3);
  for (int i = 1; i <= 5; ++i) {
    clock.time = i;
    journal.post("event " + std::to_string(i));
  }
  std::vector<engine::JournalEntry> taken = journal.take();
  EXPECT_EQ(texts(taken), (std::vector<std::string>{"event 3", "event 4", "event 5"}));
  EXPECT_DOUBLE_EQ(taken.front().time, 3.0);
  EXPECT_EQ(journal.dropped(), 2u);

  journal.post("event 6");
  EXPECT_EQ(texts(journal.take()), std::vector<std::string>{"event 6"}) << "room again once taken";
  // Taking entries makes room but does not reset the count of dropped ones.
  EXPECT_EQ(journal.dropped(), 2u);
  // A capacity of 0 is raised to 1.
  EXPECT_EQ(engine::Journal(clock, 0).capacity(), 1u) << "a journal always keeps the newest entry";
}

TEST(Journal, TheSceneModuleJournalsEveryLoadThatCompletesAndNoOther) {
  testing_support::LogCapture log;
  scene_fixture::Loaded game;
  // "Broken" differs from "Scene" by the extra key "colour", which is enough for the load to be
  // refused.
  game.scenes({{"Menu", R"({"objects": [{"name": "Play button"}]})"},
               {"Scene", R"({"objects": [{"name": "Bed"}]})"},
               {"Broken", R"({"objects": [{"name": "Bed", "colour": 1}]})"}});
  ASSERT_EQ(scene_fixture::joined(game.loadNow("Menu")), "");
  game.driver.step();
  // This only asks for the scene; the load happens during the next step. The Menu load ran before
  // any frame and one step followed it, so this one completes at the end of the second frame, at
  // 2/60 s.
  game.manager->loadScene("Scene");
  game.driver.step();
  game.manager->loadScene("Broken");
  game.driver.step();
  // A refused load leaves the earlier scene active, and it must add no entry to the journal below.
  ASSERT_EQ(game.manager->activeScene(), "Scene");
  ASSERT_EQ(log.count({"cannot load scene \"Broken\""}), 1) << "the broken scene is refused";

  std::vector<engine::JournalEntry> taken = game.driver.engine().journal().take();
  EXPECT_EQ(texts(taken), (std::vector<std::string>{"scene Menu loaded", "scene Scene loaded"}));
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_DOUBLE_EQ(taken[0].time, 0.0) << "the first load, before any frame";
  EXPECT_NEAR(taken[1].time, 2.0 / 60.0, 1e-6) << "at the end of the frame that asked for it";
}
