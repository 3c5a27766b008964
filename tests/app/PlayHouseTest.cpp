// Play scripts on the shipped house, headless: turning and looking by degrees through the
// game's own look, and the same script and seed printing the same lines every time.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/GameSession.h"
#include "app/GameTick.h"
#include "app/HeadlessRun.h"
#include "app/MainCamera.h"
#include "app/PlayRunner.h"
#include "app/RunLog.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

namespace {

// The calls to parent_path strip the file name, then `app`, then `tests`, which leaves the folder
// that holds `content`.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";

glm::vec3 viewForward(engine::Engine& engine) {
  return app::mainCamera(*engine.system<engine::RenderWorld>())->transform().forward();
}

// Degrees around the vertical axis: 0 along +z, 90 along +x, between -180 and 180.
double headingOf(glm::vec3 f) { return std::atan2(f.x, f.z) * 180.0 / 3.14159265358979323846; }
// Brings a difference of headings to the nearest turn, between -180 and 180. From 170 to -100 the
// plain difference is -270, which becomes 90.
double wrapped(double degrees) { return std::remainder(degrees, 360.0); }
// Degrees above the horizon, negative when looking down. `f` must have unit length for the arcsine
// to be right.
double pitchOf(glm::vec3 f) { return std::asin(f.y) * 180.0 / 3.14159265358979323846; }

// The shipped game, headless, driven by scripts one after the other.
class HouseGame {
 public:
  HouseGame() {
    app::Options options;
    options.content = kContent;
    options.seed = 7;
    std::ostringstream err;
    game_ = app::GameSession::start(options, app::Backends::Headless, err);
    if (!game_) ADD_FAILURE() << err.str();
    log_ = std::make_unique<app::RunLog>(*game_, app::RunLogSinks{}, 7);
    app::fitToWindow(game_->engine, devices_.screen);
  }
  /// Runs `text` to its end; its failure, or empty.
  std::string play(const std::string& text) {
    app::ScriptParse parsed = app::parsePlayScript(text, "t.play");
    if (!parsed.script) return parsed.error;
    app::PlayRunner runner(std::move(*parsed.script));
    // Frames count from 0 for each script, though the game goes on from where the last script left
    // it. The cap is 7200 frames, 120 seconds at 60 a second.
    for (long frame = 0; frame < 120 * 60 && !runner.finished(); ++frame) {
      // The order matters: the runner first gives the frame's input, the game runs the frame, and
      // then the runner sees the event lines that frame logged.
      app::FrameInput input = runner.input(frame, game_->engine, devices_.mapper.pointerCaptured());
      app::runGameFrame(game_->engine, devices_, input, 1.0f / 60.0f);
      runner.observe(frame, log_->frameDone());
    }
    return runner.failure();
  }
  engine::Engine& engine() { return game_->engine; }

 private:
  // The log is built on the game, so it is declared after it and destroyed before it.
  std::unique_ptr<app::GameSession> game_;
  std::unique_ptr<app::RunLog> log_;
  app::PlayerDevices devices_;
};

TEST(PlayHouse, TurnsAndLooksByTheDegreesTheScriptSays) {
  HouseGame house;
  ASSERT_EQ(house.play("wait until \"brekka mode patrol\" within 40\nwait 0.5\n"), "");
  // Views are compared before and after a script, because the heading at which the house starts is
  // not fixed by this test.
  glm::vec3 before = viewForward(house.engine());
  ASSERT_EQ(house.play("turn 90\nlook -20\nwait 0.2\n"), "");
  glm::vec3 after = viewForward(house.engine());
  EXPECT_NEAR(wrapped(headingOf(after) - headingOf(before)), 90.0, 0.2);
  EXPECT_NEAR(pitchOf(after) - pitchOf(before), -20.0, 0.2);
  ASSERT_EQ(house.play("turn -200\n"), "");
  EXPECT_NEAR(wrapped(headingOf(viewForward(house.engine())) - headingOf(after)), 160.0, 0.2) << "200 degrees to the left ends 160 degrees to the right";
}

}  // namespace
