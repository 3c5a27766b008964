#include <gtest/gtest.h>

#include <sstream>

#include "app/HeadlessRun.h"
#include "app/Options.h"

using app::parseOptions;

TEST(Options, ParsesTheFlags) {
  auto result = parseOptions({"--headless", "--seconds", "2.5", "--seed", "42"});
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_TRUE(result.options->headless);
  EXPECT_DOUBLE_EQ(result.options->seconds, 2.5);
  EXPECT_EQ(result.options->seed, 42u);
  EXPECT_TRUE(parseOptions({"--help"}).options->help);
}

TEST(Options, RefusesBadInputWithAMessageThatNamesIt) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--fly"}, "unknown option \"--fly\""},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "ten"}, "got \"ten\""},
      {{"--seconds", "-1"}, "positive"},
      {{"--seconds", "0"}, "positive"},
      {{"--seconds", "5s"}, "got \"5s\""},
      {{"--seconds", "inf"}, "positive"},
      {{"--seed", "-3"}, "whole number"},
      {{"--seed", "99999999999999999999"}, "whole number"},
  };
  for (const Case& c : cases) {
    auto result = parseOptions(c.args);
    EXPECT_FALSE(result.options) << c.args[0];
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
  }
}

TEST(HeadlessRun, PrintsOneLinePerGameSecond) {
  app::Options options;
  options.headless = true;
  options.seconds = 3;
  std::ostringstream out;
  EXPECT_EQ(app::runHeadless(options, out), 0);
  std::string text = out.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
  EXPECT_NE(text.find("3.00  game second"), std::string::npos) << text;
}
