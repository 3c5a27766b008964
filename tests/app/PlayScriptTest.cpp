// Play scripts as text: what each line means, the settings before the first action, the times
// of lines, and the messages for lines that cannot be read, with their line numbers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/PlayScript.h"

namespace {

using namespace app;
using namespace app::play;

// Parses a single line and returns its action. A failure is recorded with EXPECT_TRUE and
// ADD_FAILURE because the ASSERT macros need a function that returns void. The `End` returned then
// is just a filler, and a `std::get` for another action throws on it.
Action only(const std::string& line) {
  ScriptParse parsed = parsePlayScript(line + "\n", "t.play");
  EXPECT_TRUE(parsed.script) << parsed.error;
  if (!parsed.script || parsed.script->steps.size() != 1) {
    ADD_FAILURE() << "no single step for: " << line;
    return End{};
  }
  return parsed.script->steps.front().action;
}

// `std::get` throws when the action is of another type, so these lines check the type as well as
// the value.
TEST(PlayScript, EachActionReadsAsWhatItSays) {
  EXPECT_EQ(std::get<KeyAction>(only("hold W")).key, Key::W);
  EXPECT_TRUE(std::get<KeyAction>(only("hold escape")).down) << "key names are read in any case";
  EXPECT_FALSE(std::get<KeyAction>(only("release Space")).down);
  EXPECT_EQ(std::get<PadAction>(only("hold pad Start")).button, PadButton::Start);
  EXPECT_EQ(std::get<PadAction>(only("release pad rt")).button, PadButton::RightTrigger);
  EXPECT_EQ(std::get<MouseButtonAction>(only("release mouse 10 20.5")).position, glm::vec2(10, 20.5f));
  EXPECT_EQ(std::get<StickAction>(only("stick right 0.5 -1")).value, glm::vec2(0.5f, -1.0f));
  EXPECT_EQ(std::get<MouseMove>(only("mouse -3 4")).delta, glm::vec2(-3, 4));
  // The movement is optional: two numbers give a position alone, and four add the delta.
  EXPECT_FALSE(std::get<PointerMove>(only("pointer 1 2")).delta);
  EXPECT_EQ(*std::get<PointerMove>(only("pointer 1 2 3 4")).delta, glm::vec2(3, 4));
  FingerAction finger = std::get<FingerAction>(only("finger 3 cancel 0.25 0.75"));
  EXPECT_EQ(finger.finger, 3);
  EXPECT_EQ(finger.phase, FingerPhase::Cancel);
  EXPECT_TRUE(std::get<CaptureAction>(only("capture on")).captured);
  EXPECT_EQ(std::get<NetworkAction>(only("network carrier")).reachability, engine::Reachability::ViaCarrier);
  // Vectors compare in order, so the forward key must come before the sideways one.
  std::vector<Key> diagonal{Key::W, Key::A};
  EXPECT_EQ(std::get<Walk>(only("walk forward-left for 2.5")).keys, diagonal);
  EXPECT_DOUBLE_EQ(std::get<Walk>(only("walk back for 1")).seconds, 1.0);
  EXPECT_DOUBLE_EQ(std::get<Press>(only("press E")).seconds, 0.1) << "a press is short by default";
  EXPECT_DOUBLE_EQ(std::get<Press>(only("press pad B for 2")).seconds, 2.0);
  EXPECT_DOUBLE_EQ(std::get<Turn>(only("turn -90")).degrees, -90.0);
  EXPECT_DOUBLE_EQ(std::get<Look>(only("look 15")).degrees, 15.0);
  EXPECT_EQ(std::get<Click>(only("click OptionButton")).name, "OptionButton");
  // Click takes either an image name or a position; two numbers are read as a position.
  EXPECT_EQ(std::get<Click>(only("click 320 200")).position, glm::vec2(320, 200));
  EXPECT_EQ(std::get<Tap>(only("tap PickUpButton")).name, "PickUpButton");
  EXPECT_DOUBLE_EQ(std::get<Wait>(only("wait 3")).seconds, 3.0);
  // The raw literal hands the backslashes to the parser unchanged. Inside the script's quotes, \"
  // stands for a quote and # does not start a comment.
  WaitUntil until = std::get<WaitUntil>(only(R"(wait until "say \"hi\" # not a comment" within 4)"));
  EXPECT_EQ(until.text, "say \"hi\" # not a comment");
  EXPECT_DOUBLE_EQ(until.within, 4.0);
  // `wait until` falls back to 60 seconds, whereas `expect` has no such default and is refused
  // without a "within".
  EXPECT_DOUBLE_EQ(std::get<WaitUntil>(only(R"(wait until "x")")).within, 60.0);
  EXPECT_EQ(std::get<Expect>(only(R"(expect "noise at" within 5)")).text, "noise at");
  EXPECT_FALSE(std::get<Expect>(only(R"(expect "noise at" within 5)")).wholeLine);
  EXPECT_TRUE(std::get<Expect>(only(R"(expect line "wait Nav1" within 5)")).wholeLine);
  EXPECT_TRUE(std::get<WaitUntil>(only(R"(wait until line "x")")).wholeLine);
  EXPECT_TRUE(std::get<ExpectNever>(only(R"(expect never line "x")")).wholeLine);
  // No "for" leaves the length empty, which the runner takes as lasting to the end of the run.
  EXPECT_FALSE(std::get<ExpectNever>(only(R"(expect never "caught")")).seconds);
  EXPECT_DOUBLE_EQ(*std::get<ExpectNever>(only(R"(expect never "caught" for 9)")).seconds, 9.0);
  EXPECT_EQ(std::get<Screenshot>(only("screenshot hall.png")).file, "hall.png");
  EXPECT_EQ(std::get<Disable>(only("disable BrekkaParent")).name, "BrekkaParent");
  EXPECT_EQ(std::get<Enable>(only("enable NivellaApparition")).name, "NivellaApparition");
  // The facing is optional; when left out it stays empty, so "not given" differs from 0 degrees.
  Put put = std::get<Put>(only("put Player at 26 1.46 -2 facing 180"));
  EXPECT_EQ(put.name, "Player");
  EXPECT_EQ(put.position, glm::vec3(26.0f, 1.46f, -2.0f));
  EXPECT_DOUBLE_EQ(*put.facing, 180.0);
  EXPECT_FALSE(std::get<Put>(only("put Vas at 1 2 3")).facing);
  EXPECT_TRUE(std::holds_alternative<End>(only("end  # and a comment")));
}

// Seed, screen and pref lines fill the script's own fields and make no steps, so `steps` holds
// just the lines from "hold W" on.
TEST(PlayScript, SettingsComeFirstAndLinesKeepTheirNumbersTimesAndText) {
  ScriptParse parsed = parsePlayScript(
      "# a test\n"
      "seed 42\n"
      "screen 800 600\n"
      "pref DiffData 2\n"
      "pref Name \"a b\"\n"
      "\n"
      "hold W   # forward\n"
      "@12.5 release W\n"
      "+0.5 screen 640 480\n"
      "#>     0.00  start, seed 42\n",
      "t.play");
  ASSERT_TRUE(parsed.script) << parsed.error;
  const PlayScript& s = *parsed.script;
  EXPECT_EQ(*s.seed, 42u);
  EXPECT_EQ(*s.screen, glm::ivec2(800, 600));
  ASSERT_EQ(s.prefs.size(), 2u);
  // An unquoted pref value is read as a 32-bit integer and a quoted one as text.
  EXPECT_EQ(std::get<std::int32_t>(s.prefs[0].value), 2);
  EXPECT_EQ(std::get<std::string>(s.prefs[1].value), "a b");
  ASSERT_EQ(s.steps.size(), 3u);
  // Comment, setting and blank lines count towards line numbers, so messages point at the line in
  // the file.
  EXPECT_EQ(s.steps[0].line, 7);
  // The text is kept without its trailing comment, as it is what messages quote.
  EXPECT_EQ(s.steps[0].text, "hold W");
  EXPECT_TRUE(std::holds_alternative<AfterLast>(s.steps[0].timing));
  EXPECT_DOUBLE_EQ(std::get<At>(s.steps[1].timing).seconds, 12.5);
  EXPECT_DOUBLE_EQ(std::get<Delay>(s.steps[2].timing).seconds, 0.5);
  EXPECT_TRUE(std::holds_alternative<ScreenAction>(s.steps[2].action)) << "after the first action, screen is an action";
  // A line starting with "#>" is kept as expected output. The marker and one space are removed;
  // the other four spaces belong to the log's column and stay.
  EXPECT_EQ(s.expectedLog, std::vector<std::string>{"    0.00  start, seed 42"});
}

// The parser unrolls the repeat: 3 rounds of 2 lines plus the end make 7 steps. Round `i` has its
// press at 2 * i and its wait at 2 * i + 1, and the copies keep line numbers 3 and 4.
TEST(PlayScript, ARepeatRunsItsLinesThatManyTimesInOrderWithTheirOwnNumbers) {
  ScriptParse parsed = parsePlayScript("seed 1\nrepeat 3\n  press E\n  wait 2  # a pause\ndone\nend\n", "t.play");
  ASSERT_TRUE(parsed.script) << parsed.error;
  const PlayScript& s = *parsed.script;
  ASSERT_EQ(s.steps.size(), 7u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::holds_alternative<Press>(s.steps[2 * i].action)) << i;
    EXPECT_EQ(s.steps[2 * i].line, 3) << i;
    EXPECT_EQ(s.steps[2 * i + 1].text, "wait 2") << i;
    EXPECT_EQ(s.steps[2 * i + 1].line, 4) << i;
  }
  EXPECT_TRUE(std::holds_alternative<End>(s.steps[6].action));
}

TEST(PlayScript, ALineThatCannotBeReadIsRefusedWithItsNumberAndWhatWasExpected) {
  struct Case {
    std::string text;
    std::string message;
  };
  // Messages are matched in part, with the line number where it matters. An unclosed repeat is
  // reported at the line that opened it, and a bad line inside one at its own line. "1e999" is
  // well formed but too large for a double, so it is refused too.
  const Case cases[] = {
      {"fly 3", "t.play:1: expected an action"},
      {"put Player at 1 2", "expected a position X Y Z in metres"},
      {"wait 1\nwalk sideways for 2", "t.play:2: expected a direction: forward, back"},
      {"walk forward 2", "expected \"for\", got \"2\""},
      {"hold Z", "expected a key: W, A, S, D"},
      {"hold pad Z", "expected a pad button"},
      {"wait -1", "not negative"},
      {"wait soon", "expected a number of seconds, or \"until\""},
      {"wait until noise", "in double quotes"},
      {"expect \"x\"", "expected \"within\""},
      {"wait until \"open", "not closed"},
      {"turn", "expected a number of degrees, got the end of the line"},
      {"turn 1e999", "expected a number of degrees"},
      {"hold W now", "nothing more after the action, got \"now\""},
      {"wait 1\nseed 3", "t.play:2: \"seed\" is a setting: put it before the first action"},
      {"seed -3", "expected a seed"},
      {"pref DiffData 1.5", "32-bit integer"},
      {"screen 0 600", "screen size"},
      {"@soon hold W", "expected a time after \"@\""},
      {"finger 1.5 down 0 0", "whole number"},
      {"capture maybe", "on or off"},
      {"network wifi", "off, carrier or local"},
      {"repeat 0\nwait 1\ndone", "t.play:1: expected how many times, a whole number from 1 to 1000"},
      {"repeat 2.5", "whole number"},
      {"repeat 2\nwait 1", "t.play:1: \"repeat\" has no \"done\""},
      {"wait 1\ndone", "t.play:2: \"done\" without a \"repeat\""},
      {"repeat 2\nrepeat 3\ndone\ndone", "t.play:2: a \"repeat\" inside the one from line 1"},
      {"repeat 2\nwait 1\nfly 3\ndone", "t.play:3: expected an action"},
  };
  for (const Case& c : cases) {
    ScriptParse parsed = parsePlayScript(c.text, "t.play");
    EXPECT_FALSE(parsed.script) << c.text;
    EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.text << " -> " << parsed.error;
    // `rfind` from position 0 can match only at the start, so this checks that the message begins
    // with the script's name.
    EXPECT_EQ(parsed.error.rfind("t.play:", 0), 0u) << parsed.error;
  }
}

TEST(PlayScript, AFileThatIsNotARegularFileIsRefused) {
  // The temporary folder exists but is a directory, so being present is not enough. The next path
  // does not exist, and its message must name it.
  EXPECT_NE(readPlayScript(std::filesystem::temp_directory_path()).error.find("not a regular file"), std::string::npos);
  EXPECT_NE(readPlayScript("/nonexistent/x.play").error.find("/nonexistent/x.play"), std::string::npos);
  std::filesystem::path file = std::filesystem::temp_directory_path() / "brekka-playscript-test.play";
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // it is read back.
  std::ofstream(file) << "wait 1\n";
  ScriptParse parsed = readPlayScript(file);
  ASSERT_TRUE(parsed.script) << parsed.error;
  EXPECT_EQ(parsed.script->name, file.string());
  std::filesystem::remove(file);
}

// Frames are 1/60 s apart, so most times have no short decimal form, and `frameAt` must recover
// the frame from the printed text. Frame 1 is 0.01666... s: cutting its product with 60 down to a
// whole number could give 0. The largest frame here is 60,000 seconds into a run.
TEST(PlayScript, TimesOnTheRunsClockRoundTripToTheirFrame) {
  for (long frame : {0L, 1L, 59L, 60L, 61L, 12345L, 3'600'000L}) {
    EXPECT_EQ(frameAt(std::stod(scriptTime(frame))), frame) << scriptTime(frame);
  }
  // Quoting adds the outer quotes and puts a backslash before inner quotes and backslashes, the
  // form the parser reads back.
  EXPECT_EQ(quoteScriptText("a \"b\" \\c"), R"("a \"b\" \\c")");
}

}  // namespace
