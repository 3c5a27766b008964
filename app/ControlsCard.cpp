/*
 * Decides when the card of controls is on the screen and lays out its text. begin() may bring it
 * up once, when the game scene is first active, and handle() toggles it or puts it away. Both go
 * through show(), the one place that changes the shown flag, posts to the journal and stores that
 * the card was put away. The layout is computed from the row table and the screen size alone.
 */
#include "app/ControlsCard.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/GameSession.h"
#include "app/InputMapper.h"
#include "app/Overloaded.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"

namespace app {
namespace {

// The 13 must match the number of rows: a larger number would leave blank rows on the card, a
// smaller one does not compile. The card's height follows from it.
constexpr std::array<ControlsRow, 13> kRows{{
    {"walk", "W A S D or the arrow keys"},
    {"look", "the mouse (click into the game; Tab frees it)"},
    {"jump", "Space"},
    {"crouch / stand up", "C"},
    {"pick up / use", "E"},
    {"put down", "Q"},
    {"open", "F"},
    {"hide / come out", "H"},
    {"options", "Esc (frees the pointer)"},
    {"hurry a title or wake-up", "hold Space"},
    {"captions of sounds", "F2"},
    {"full screen", "F11 or Alt+Enter"},
    {"this card", "F1"},
}};

constexpr glm::vec4 kActionColour{0.8f, 0.8f, 0.8f, 1.0f};
constexpr glm::vec4 kControlColour{1.0f, 1.0f, 1.0f, 1.0f};

// Moves, presses and touches put the card away; mouse motion alone does not.
bool putsCardAway(const DesktopEvent& event) {
  // The last, generic case catches what is left, such as mouse motion and lost focus; the exact
  // overloads are preferred over it. Releases do not count, so letting go of a key held from
  // before leaves the card up.
  return std::visit(Overloaded{
                        [](const KeyEvent& e) { return e.down; },
                        [](const MouseButton& e) { return e.down; },
                        [](const PadButtonEvent& e) { return e.down; },
                        [](const FingerEvent& e) { return e.phase == FingerPhase::Down; },
                        [](const PadStickMotion& e) {
                          // Only the left stick counts, and only beyond the mapper's dead zone, so
                          // the drift of a resting stick does not close the card.
                          return e.stick == PadStick::Left &&
                                 applyDeadZone(e.value, InputMapper::kPadDeadZone) != glm::vec2(0.0f);
                        },
                        [](const auto&) { return false; },
                    },
                    event);
}

}  // namespace

std::span<const ControlsRow> controlsRows() { return kRows; }

OverlayPanel layOutControlsCard(glm::vec2 screen) {
  const int fontSize = overlayFontSize(screen);
  const float line = static_cast<float>(fontSize) * kOverlayLineSpacing;
  // At most 36 font sizes wide, 720 pixels at size 20; a narrow screen keeps a line of margin on
  // each side.
  const float width = std::min(screen.x - 2.0f * line, static_cast<float>(fontSize) * 36.0f);
  // 13 rows make 16 lines: 0.5 above the title, 1.25 for the title, 13 for the rows, a gap of 0.25
  // and 1 for the closing row. A change to the steps below needs a change to the 3.
  const float height = line * (static_cast<float>(kRows.size()) + 3.0f);
  OverlayPanel card;
  card.box = {(screen.x - width) * 0.5f, (screen.y - height) * 0.5f, width, height};
  const float left = card.box.x + line;
  const float inner = width - 2.0f * line;
  const float split = left + inner * 0.38f;
  float top = card.box.y + height - line * 0.5f;
  // Places text at the current `top` without moving it, so an action and its controls can share a
  // row; the caller steps down afterwards.
  auto row = [&](float x, float w, std::string text, glm::vec4 colour) {
    card.lines.push_back({std::move(text), {x, top - line, w, line}, fontSize, engine::TextAlignment::MiddleLeft, colour});
  };
  row(left, inner, "Controls", kOverlayAccent);
  top -= line * 1.25f;
  for (const ControlsRow& r : kRows) {
    row(left, split - left, std::string(r.action), kActionColour);
    row(split, left + inner - split, std::string(r.controls), kControlColour);
    top -= line;
  }
  top -= line * 0.25f;
  row(left, inner, "Press any key to play.", kOverlayAccent);
  return card;
}

namespace {

// The card is about playing: it waits for the game scene, past the loading scene and the menu
// (content without a game scene shows it at once).
bool atGameScene(engine::Engine& engine) {
  const auto* scenes = engine.system<engine::SceneManager>();
  // A negative index means the content has no game scene, so waiting for it would never end.
  return !scenes || scenes->buildIndex(kGameScene) < 0 || scenes->activeScene() == kGameScene;
}

}  // namespace

void ControlsCard::begin(engine::Engine& engine) {
  // The flag is set on the first frame in the game scene, whether or not the card then shows, so
  // coming back from the menu does not bring it up again.
  if (begun_ || !atGameScene(engine)) return;
  begun_ = true;
  if (engine.preferences().getInt(kControlsCardSeenKey, 0) == 0) show(true, engine);
}

void ControlsCard::handle(const DesktopEvent& event, engine::Engine& engine) {
  const auto* key = std::get_if<KeyEvent>(&event);
  // F1 must return here for both press and release. Otherwise the press that shows the card would
  // reach the test below and hide it at once.
  if (key && key->key == kControlsCardKey) {
    if (key->down) show(!shown_, engine);
    return;
  }
  if (shown_ && putsCardAway(event)) show(false, engine);
}

void ControlsCard::show(bool shown, engine::Engine& engine) {
  // Keeps the journal to real changes.
  if (shown == shown_) return;
  shown_ = shown;
  engine.journal().post(shown ? "controls card shown" : "controls card hidden");
  // Stored on every hide, also after F1. A card opened and closed with F1 before the game scene
  // therefore does not come up by itself later.
  if (!shown) engine.preferences().setInt(kControlsCardSeenKey, 1);
}

}  // namespace app
