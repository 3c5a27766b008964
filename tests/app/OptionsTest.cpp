/*
 * Checks how command-line arguments become options, how a seed and a starting scene are picked,
 * and how a headless run reports success or failure. The parsing and scene tests call plain
 * functions, two of them walking tables of cases. The headless tests first write a build list and
 * scenes into a content folder, then point the options at its root. They judge the run by its exit
 * code and by the text in its two streams.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "app/GameSession.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "tests/support/ContentFolder.h"

using app::parseOptions;

TEST(Options, ParsesTheFlags) {
  auto result = parseOptions({"--headless", "--seconds", "2.5", "--seed", "42", "--content", "/tmp/c"});
  // Stops here on a refusal, since the lines below dereference the options.
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_TRUE(result.options->headless);
  EXPECT_DOUBLE_EQ(result.options->seconds, 2.5);
  EXPECT_EQ(result.options->seed, 42u);
  EXPECT_EQ(result.options->content, "/tmp/c");
  EXPECT_FALSE(result.options->captions);
  EXPECT_TRUE(parseOptions({"--captions"}).options->captions);
  EXPECT_TRUE(parseOptions({"--help"}).options->help);
  // --seconds caps a script in a window as it does headless.
  EXPECT_TRUE(parseOptions({"--seconds", "5", "--play", "a.play"}).options);
  EXPECT_TRUE(parseOptions({"--seconds", "5", "--replay", "a.play"}).options);
}

TEST(Options, RefusesBadInputWithAMessageThatNamesIt) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message is a fragment searched for in the error. "5s" shows that a number with trailing
  // text is refused, and the twenty-digit seed is above the largest 64-bit value, about 1.8e19.
  // The last two rows hold a valid number but lack a headless run or a script to limit; recording
  // does not count as one.
  const Case cases[] = {
      {{"--fly"}, "unknown option \"--fly\""},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--content"}, "--content needs a folder"},
      {{"--seconds", "ten"}, "got \"ten\""},
      {{"--seconds", "-1"}, "positive"},
      {{"--seconds", "0"}, "positive"},
      {{"--seconds", "5s"}, "got \"5s\""},
      {{"--seconds", "inf"}, "positive"},
      {{"--seed", "-3"}, "whole number"},
      {{"--seed", "99999999999999999999"}, "whole number"},
      {{"--seconds", "5"}, "--seconds limits a headless run or a script"},
      {{"--seconds", "5", "--record", "r.play"}, "--seconds limits a headless run or a script"},
  };
  for (const Case& c : cases) {
    auto result = parseOptions(c.args);
    EXPECT_FALSE(result.options) << c.args[0];
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
  }
}

TEST(Options, AFreshSeedDiffersFromRunToRun) {
  // A set drops duplicates, so two equal seeds would leave a size of 2.
  std::set<std::uint64_t> seeds{app::freshSeed(), app::freshSeed(), app::freshSeed()};
  EXPECT_EQ(seeds.size(), 3u);
  for (std::uint64_t seed : seeds) EXPECT_LT(seed, 1'000'000'000u);
}

TEST(StartingScene, IsTheGameSceneWhenTheBuildListHasItElseTheFirst) {
  struct Case {
    std::vector<std::string> list;
    std::string expected;
  };
  // The name match is case-sensitive: "scene" does not count, so that list falls back to its first
  // entry, "Loading".
  const Case cases[] = {
      {{"Loading", "Menu", "Scene", "EndScene"}, "Scene"},
      {{"Room"}, "Room"},
      {{"Scene"}, "Scene"},
      {{"Loading", "scene"}, "Loading"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(app::startingScene(c.list), c.expected) << testing::PrintToString(c.list);
}

TEST(HeadlessRun, StartsOnTheGameSceneOfTheBuildList) {
  testing_support::ContentFolder content;
  content.buildList({"Loading", "Scene"});
  // The unknown component type would make the run return 1 if this scene were loaded, so the 0
  // below shows it was passed over.
  content.scene("Loading", R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})");
  content.scene("Scene", R"({"objects": [{"name": "Floor"}]})");
  app::Options options;
  options.headless = true;
  options.seconds = 3;
  options.content = content.root();
  std::ostringstream out, err;
  EXPECT_EQ(app::runHeadless(options, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("0.00  scene Scene loaded"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("Loading"), std::string::npos) << out.str();
}

TEST(HeadlessRun, ABrokenSceneStopsTheGameWithItsMessages) {
  testing_support::ContentFolder content;
  content.buildList({"Loading"});
  // As the sole entry in the build list, this scene is the fallback start, so its bad component is
  // reached.
  content.scene("Loading", R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})");
  app::Options options;
  options.headless = true;
  options.content = content.root();
  std::ostringstream out, err;
  EXPECT_EQ(app::runHeadless(options, out, err), 1);
  EXPECT_NE(err.str().find("Loading.json: objects[0].components[0].type: unknown component type \"Nope\""),
            std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");
}
