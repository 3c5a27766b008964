/*
 * Checks the card that lists the controls: when it appears, what puts it away and whether its text
 * fits. The first two tests send events straight to the card and compare its state with the
 * journal and the saved "seen" preference. The last one lays the card out for several window sizes
 * and measures the text with the game's baked font.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ControlsCard.h"
#include "app/TextAtlas.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"

using app::DesktopEvent;
using app::Key;

namespace {

// Taking the entries also removes them, so it is called once, after the last event of a check.
std::vector<std::string> journalOf(engine::Engine& engine) {
  std::vector<std::string> lines;
  for (const auto& entry : engine.journal().take()) lines.push_back(entry.text);
  return lines;
}

}  // namespace

TEST(ControlsCard, ShowsOnAFirstStartUntilTheFirstMovePressOrTouch) {
  struct Case {
    const char* what;
    DesktopEvent event;
    bool putsAway;
  };
  // Pressing counts and letting go does not. A stick pushed to 0.8 puts the card away, while one
  // resting at 0.1 does not, so slight drift cannot dismiss it.
  const Case cases[] = {
      {"a key", app::KeyEvent{Key::E, true}, true},
      {"a key let go", app::KeyEvent{Key::E, false}, false},
      {"a click", app::MouseButton{{10, 10}, true}, true},
      {"a pad button", app::PadButtonEvent{app::PadButton::A, true}, true},
      {"a touch", app::FingerEvent{1, app::FingerPhase::Down, {0.5f, 0.5f}}, true},
      {"the left stick pushed", app::PadStickMotion{app::PadStick::Left, {0.0f, -0.8f}}, true},
      {"the left stick resting", app::PadStickMotion{app::PadStick::Left, {0.1f, 0.0f}}, false},
      {"the mouse moved", app::MouseMotion{{5, 5}, {3, 0}}, false},
      {"the focus lost", app::FocusLost{}, false},
  };
  for (const Case& c : cases) {
    // A new engine for each case starts with no "seen" preference and an empty journal, so no case
    // affects the next.
    engine::Engine engine(1);
    app::ControlsCard card;
    card.begin(engine);
    card.begin(engine);  // only the first call shows it
    EXPECT_TRUE(card.shown()) << c.what;
    card.handle(c.event, engine);
    EXPECT_EQ(card.shown(), !c.putsAway) << c.what;
    std::vector<std::string> expected{"controls card shown"};
    if (c.putsAway) expected.push_back("controls card hidden");
    EXPECT_EQ(journalOf(engine), expected) << c.what;
    // The preference is written when the card is put away, not when it is shown: for a released
    // key it still reads 0.
    EXPECT_EQ(engine.preferences().getInt(app::kControlsCardSeenKey), c.putsAway ? 1 : 0) << c.what;
  }
}

TEST(ControlsCard, AfterAFirstStartOnlyF1ShowsItAndF1PutsItAwayAgain) {
  engine::Engine engine(1);
  // Stands in for an earlier start on which the card was put away.
  engine.preferences().setInt(app::kControlsCardSeenKey, 1);
  app::ControlsCard card;
  card.begin(engine);
  EXPECT_FALSE(card.shown());
  card.handle(app::KeyEvent{Key::W, true}, engine);
  EXPECT_FALSE(card.shown()) << "a key does not show it";
  card.handle(app::KeyEvent{Key::F1, true}, engine);
  EXPECT_TRUE(card.shown());
  // Only the press toggles. If the release did too, one tap of F1 would show the card and hide it
  // again.
  card.handle(app::KeyEvent{Key::F1, false}, engine);
  EXPECT_TRUE(card.shown()) << "letting F1 go keeps it";
  card.handle(app::KeyEvent{Key::F1, true}, engine);
  EXPECT_FALSE(card.shown());
  EXPECT_EQ(journalOf(engine), (std::vector<std::string>{"controls card shown", "controls card hidden"}));
}

// Every line fits its box and every box the card, and the card the screen, on a small window
// and a large one; the text grows with the window, so it stays readable.
TEST(ControlsCard, ItsLinesFitTheCardAndTheCardTheScreen) {
  std::string error;
  // The widths below are measured with this font, so the test stops here if baking fails.
  std::unique_ptr<app::TextAtlas> font = app::TextAtlas::bake(app::TextAtlas::kGameFont, error);
  ASSERT_TRUE(font) << error;
  int lastSize = 0;
  for (glm::vec2 screen : {glm::vec2(800, 600), glm::vec2(1280, 720), glm::vec2(2560, 1440)}) {
    app::OverlayPanel card = app::layOutControlsCard(screen);
    EXPECT_GE(card.box.x, 0.0f);
    EXPECT_GE(card.box.y, 0.0f);
    EXPECT_LE(card.box.x + card.box.width, screen.x);
    EXPECT_LE(card.box.y + card.box.height, screen.y);
    // Two lines for each controls row and two more for the card itself: 10 rows would give 22
    // lines.
    ASSERT_EQ(card.lines.size(), 2 * app::controlsRows().size() + 2);
    for (const app::OverlayLine& line : card.lines) {
      EXPECT_LE(font->lineWidth(line.text, line.fontSize), line.box.width) << line.text << " at " << screen.x;
      EXPECT_GE(line.box.y, card.box.y) << line.text;
      EXPECT_LE(line.box.y + line.box.height, card.box.y + card.box.height) << line.text;
    }
    EXPECT_GE(card.lines.front().fontSize, 18);
    // The screens must stay in order from small to large, as each one's first line is compared
    // with that of the screen before; lastSize starts at 0 so the first passes.
    EXPECT_GT(card.lines.front().fontSize, lastSize);
    lastSize = card.lines.front().fontSize;
  }
}
