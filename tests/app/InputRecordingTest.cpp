// Recordings: every kind of input a player's devices make, written as script lines, reads back
// as the same input at the same frame; the file keeps the seed, screen, preferences and the
// game's event lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/HeadlessRun.h"
#include "app/InputRecording.h"
#include "app/PlayRunner.h"
#include "engine/core/Engine.h"
#include "tests/support/ContentFolder.h"

namespace {

using namespace app;

// Compared later for exact equality. 0.123456789f and -1/3 have no short decimal form, so a
// written line may need nine significant digits for the float to come back unchanged.
FrameInput everyKindOfInput() {
  return {
      DesktopEvent{KeyEvent{Key::Escape, true}},
      DesktopEvent{KeyEvent{Key::W, false}},
      DesktopEvent{PadButtonEvent{PadButton::Start, true}},
      DesktopEvent{PadButtonEvent{PadButton::RightTrigger, false}},
      DesktopEvent{MouseButton{{12.0f, 700.5f}, true}},
      DesktopEvent{MouseMotion{{640.0f, 360.0f}, {-3.0f, 0.1f}}},
      DesktopEvent{PadStickMotion{PadStick::Right, {0.123456789f, -1.0f / 3.0f}}},
      DesktopEvent{FingerEvent{7, FingerPhase::Cancel, {0.1f, 0.9999f}}},
      DesktopEvent{FocusLost{}},
      DesktopEvent{PointerCaptureSet{true}},
      ScreenSize{{1920, 1080}},
      NetworkState{engine::Reachability::ViaLocalNetwork},
  };
}

// The items go out as separate lines with the same frame number and are parsed as one script, so
// the runner has to hand them back together and in their order.
TEST(InputRecording, EveryKindOfInputReadsBackAsItselfAtItsFrame) {
  const long frame = 123;
  std::string text;
  for (const InputItem& item : everyKindOfInput()) text += recordedLine(frame, item) + "\n";
  ScriptParse parsed = parsePlayScript(text, "r.play");
  ASSERT_TRUE(parsed.script) << parsed.error << "\n" << text;

  PlayRunner runner(std::move(*parsed.script));
  engine::Engine engine;
  // Frames are asked for in order from 0, as in a run, and nothing may come out early: input
  // shifted by a frame could lead to a different game.
  for (long f = 0; f < frame; ++f) EXPECT_TRUE(runner.input(f, engine, false).empty()) << "frame " << f;
  EXPECT_EQ(runner.input(frame, engine, false), everyKindOfInput()) << text;
  EXPECT_TRUE(runner.finished());
  EXPECT_EQ(runner.failure(), "");
}

TEST(InputRecording, TheFileKeepsWhatTheGameStartedWithAndWhatItPrinted) {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "brekka-recording-test.play";
  std::string error;
  {
    // The inner block ends the recording's life before the file is read, so no output can still be
    // waiting in it.
    auto recording = InputRecording::create(file, error);
    ASSERT_TRUE(recording) << error;
    recording->header(99, {800, 600}, "Menu", {{"DiffData", 2}, {"Name", std::string("say \"hi\"")}});
    recording->events({"    0.00  start, seed 99"});
    recording->input(5, {DesktopEvent{KeyEvent{Key::C, true}}});
    recording->events({"    0.10  brekka mode off"});
    recording->end(240);
    EXPECT_TRUE(recording->good());
  }
  ScriptParse parsed = readPlayScript(file);
  // Removed before the assert, so a failed parse does not leave the file behind.
  std::filesystem::remove(file);
  ASSERT_TRUE(parsed.script) << parsed.error;
  const PlayScript& s = *parsed.script;
  EXPECT_EQ(s.seed, 99u);
  EXPECT_EQ(s.screen, glm::ivec2(800, 600));
  EXPECT_EQ(s.start, "Menu") << "a replay starts on the scene the recorded game started on";
  ASSERT_EQ(s.prefs.size(), 2u);
  EXPECT_EQ(s.prefs[0].key, "DiffData");
  EXPECT_EQ(std::get<std::int32_t>(s.prefs[0].value), 2);
  EXPECT_EQ(std::get<std::string>(s.prefs[1].value), "say \"hi\"");
  EXPECT_EQ(s.expectedLog, (std::vector<std::string>{"    0.00  start, seed 99", "    0.10  brekka mode off"}));
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<play::End>(s.steps.back().action));
  // The end is stored as a time in seconds, and frameAt has to bring back exactly frame 240;
  // rounding in the written time must not make it 239 or 241.
  EXPECT_EQ(frameAt(std::get<play::At>(s.steps.back().timing).seconds), 240);

  // A file that cannot be made gives no recording, and the error has to name its path.
  EXPECT_FALSE(InputRecording::create("/nonexistent/folder/r.play", error));
  EXPECT_NE(error.find("/nonexistent/folder/r.play"), std::string::npos);
}

// A headless replay passes when the game prints the recording's lines and fails at the first
// line that differs.
TEST(InputRecording, AReplayFailsAtTheFirstLineThatDiffersFromTheRecording) {
  testing_support::ContentFolder content;
  content.buildList({"Scene"});
  content.scene("Scene", R"({"objects": [{"name": "Floor"}]})");
  // Writes a script whose expected log has three lines, of which the second is the caller's, runs
  // it headless and returns the exit status with the error text.
  auto replay = [&](const std::string& sceneLine) {
    std::filesystem::path file = content.root() / "r.play";
    // Made by a player who has put the controls card away before, as most recordings are.
    std::ofstream(file) << "seed 3\npref ControlsCardSeen 1\n@0.5000 end\n#>     0.00  start, seed 3\n#> " << sceneLine
                        << "\n#>     0.52  end\n";
    app::Options options;
    options.headless = true;
    options.content = content.root();
    options.replay = file;
    std::ostringstream out, err;
    int status = app::runHeadless(options, out, err);
    return std::pair{status, err.str()};
  };
  EXPECT_EQ(replay("    0.00  scene Scene loaded"), (std::pair{0, std::string()}));
  auto [status, err] = replay("    0.00  scene Hall loaded");
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("the replay differs from the recording at event line 2: recorded \"    0.00  scene Hall "
                     "loaded\", replayed \"    0.00  scene Scene loaded\""),
            std::string::npos) << err;
}

}  // namespace
