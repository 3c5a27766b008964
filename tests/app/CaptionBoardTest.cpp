/*
 * Checks the caption board, which turns sounds heard by the listener into short text lines with a
 * direction. The rig plays a clip at a place, runs frames and updates the board; the tests then
 * read the shown lines and the journal. Captions are off by default, so a test has to press F2 or
 * set the preference before it can expect a line. The direction rule and the panel layout are
 * tested as plain functions, without the rig.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CaptionBoard.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/prefs/Preferences.h"
#include "tests/support/AudioRig.h"

using app::CaptionBoard;
using app::Key;

namespace {

using Lines = std::vector<std::string>;

// A listener at the origin facing +z (right is +x), and sources of the game's clips around it.
struct CaptionRig {
  CaptionRig() {
    rig.scene().create("Ear").addComponent<engine::AudioListener>();
    rig.driver.step();
  }
  // Plays `clip` at `at` (positioned unless `flat`), runs a frame and updates the board.
  void play(const engine::SoundClip& clip, glm::vec3 at, bool flat = false) {
    // The source gets one frame at its new place before it plays, and tick() runs another before
    // the board looks. Each call therefore moves the game on by two frames.
    engine::AudioSource& s = rig.source("source", clip);
    s.object().transform().setPosition(at);
    s.setSpatialBlend(flat ? 0.0f : 1.0f);
    rig.driver.step();
    s.playOneShot(clip);
    tick();
  }
  void tick(int frames = 1) {
    // The board is updated once, after the last frame, however many frames are run.
    rig.driver.frames(frames);
    board.update(rig.driver.engine());
  }
  void press(Key key) { board.handle(app::KeyEvent{key, true}, rig.driver.engine()); }
  Lines journal() {
    Lines lines;
    // Taking the entries empties the journal, so each call returns just what was posted since the
    // one before.
    for (const auto& entry : rig.driver.engine().journal().take()) lines.push_back(entry.text);
    return lines;
  }

  testing_support::AudioRig rig;
  CaptionBoard board;
  engine::SoundClip door = testing_support::clipOf(0.5, "door_close");
  engine::SoundClip steps = testing_support::clipOf(0.2, "brekka_step_1");
  engine::SoundClip clock = testing_support::clipOf(0.5, "clock_ring");
  engine::SoundClip tick_ = testing_support::clipOf(0.1, "clock_tick");
};

}  // namespace

TEST(CaptionBoard, SaysFromWhichSideASoundComes) {
  struct Case {
    glm::vec3 sound;
    std::string_view side;
  };
  // The listener faces +z. One metre aside at five ahead still counts as ahead, while the exact
  // diagonal (4, 0, 4) already counts as right. A sound 3 m up but only 0.5 m aside gets no side,
  // like one at the listener itself.
  const Case cases[] = {
      {{0, 0, 5}, "ahead"},   {{1, 0, 5}, "ahead"},  {{0, 0, -4}, "behind"}, {{3, 0, 1}, "right"},
      {{-3, 0, -1}, "left"},  {{4, 0, 4}, "right"},  {{0.5f, 3, 0}, ""},      {{0, 0, 0}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::sideOf(c.sound, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}), c.side) << c.sound.x << " " << c.sound.z;
  }
  // Turned to face +x, what was on the right is ahead.
  EXPECT_EQ(app::sideOf({3, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, -1}), "ahead");
}

TEST(CaptionBoard, IsOffUntilSwitchedOnAndF2SwitchesItAndKeepsTheChoice) {
  CaptionRig r;
  // Played while captions are off; the checks after F2 show that it is neither brought up later
  // nor journaled.
  r.play(r.door, {3, 0, 0});
  EXPECT_TRUE(r.board.lines().empty()) << "off by default";
  r.press(Key::F2);
  EXPECT_EQ(r.rig.driver.engine().preferences().getInt(app::kCaptionsKey), 1);
  r.play(r.door, {-3, 0, 0});
  EXPECT_EQ(r.board.lines(), Lines{"a door shuts (left)"});
  EXPECT_EQ(r.journal(), (Lines{"captions on", "caption a door shuts (left)"}));
  r.press(Key::F2);
  EXPECT_TRUE(r.board.lines().empty()) << "switched off, the shown ones go too";
  EXPECT_EQ(r.rig.driver.engine().preferences().getInt(app::kCaptionsKey), 0);
  r.play(r.door, {-3, 0, 0});
  EXPECT_TRUE(r.board.lines().empty());
  EXPECT_EQ(r.journal(), Lines{"captions off"});
}

TEST(CaptionBoard, CaptionsOnlyTheSoundsThatMatterWithinTheirRangeForAWhile) {
  CaptionRig r;
  r.rig.driver.engine().preferences().setInt(app::kCaptionsKey, 1);
  r.play(r.tick_, {0, 0, 2});
  r.play(r.steps, {0, 0, 30});
  EXPECT_TRUE(r.board.lines().empty()) << "the ticking, and her steps far off, are no news";
  // The clock is captioned at 40 m although the steps were not at 30 m: the range depends on the
  // sound.
  r.play(r.clock, {0, 0, 40});
  r.play(r.steps, {0, 0, -3});
  // A flat sound has no place in the room, so its line carries no side.
  r.play(r.door, {0, 0, 0}, true);
  EXPECT_EQ(r.board.lines(), (Lines{"the clock strikes (ahead)", "Brekka's footsteps (behind)", "a door shuts"}));

  // A line heard again stays longer and is not posted twice; the others go after 3 s.
  r.tick(120);
  // Same text as the earlier steps, so it renews that line. After the next 90 frames the clock and
  // the door are over 210 frames old, but the steps only 90.
  r.play(r.steps, {0, 0, -4});
  r.tick(90);
  EXPECT_EQ(r.board.lines(), Lines{"Brekka's footsteps (behind)"});
  r.tick(120);
  EXPECT_TRUE(r.board.lines().empty());
  Lines posted = r.journal();
  EXPECT_EQ(std::count(posted.begin(), posted.end(), "caption Brekka's footsteps (behind)"), 1);

  // At most four lines show; the oldest gives way.
  for (float x : {-3.0f, 3.0f}) r.play(r.door, {x, 0, 0});
  for (float z : {-3.0f, 5.0f}) r.play(r.steps, {0, 0, z});
  // The fifth different line: the door left and right and the steps behind and ahead already fill
  // the board, so the left door drops out. The same sound from another side counts as a line of
  // its own.
  r.play(r.clock, {0, 0, 0}, true);
  EXPECT_EQ(r.board.lines(), (Lines{"a door shuts (right)", "Brekka's footsteps (behind)", "Brekka's footsteps (ahead)",
                                    "the clock strikes"}));
}

TEST(CaptionBoard, LaysItsLinesOutAtTheBottomNewestLowest) {
  app::OverlayPanel panel = app::layOutCaptions({"first", "second"}, {1280, 720});
  ASSERT_EQ(panel.lines.size(), 2u);
  // The panel lists its lines from newest to oldest, the reverse of the order passed in.
  EXPECT_EQ(panel.lines[0].text, "second");
  EXPECT_LT(panel.lines[0].box.y, panel.lines[1].box.y);
  // The y axis points up, so the panel's top edge must stay below 240 on a screen 720 high.
  EXPECT_LT(panel.box.y + panel.box.height, 720.0f / 3.0f) << "in the bottom third";
  EXPECT_NEAR(panel.box.x + panel.box.width * 0.5f, 640.0f, 0.5f) << "centred";
}
