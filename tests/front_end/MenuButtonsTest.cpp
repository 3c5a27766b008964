// The menu's buttons on a small screen: the press-and-release style, the consent check and its
// answers.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "front_end/CheckingGDPR.h"
#include "front_end/MenuButtons.h"
#include "game/PreferenceKeys.h"
#include "tests/day_cycle/OptionsScreenFixture.h"

namespace brekka {
namespace {

using engine::SceneObject;

// The centre of the square that addImage gives a button; kOutside is well clear of that square.
constexpr glm::vec2 kInside{150, 150};
constexpr glm::vec2 kOutside{400, 400};

engine::UiImage& addImage(SceneObject& object) {
  auto& image = object.addComponent<engine::UiImage>();
  // The last two pairs are opposite corners, so the button covers 100 to 200 on both axes.
  image.rect = {{0, 0}, {0, 0}, {100, 100}, {200, 200}};
  return image;
}

// A play button over a hidden panel that its press shows.
struct PlayScreen {
  PlayScreen() {
    screen.build([&] {
      panel = &screen.scene().create("Panel");
      // The panel starts hidden, so finding it active later means that the button acted.
      panel->setActive(false);
      SceneObject& object = screen.scene().create("Play");
      image = &addImage(object);
      button = &object.addComponent<ClickPlayButton>();
      button->Optionbackground = panel;
    });
    screen.driver.step();
  }
  // The scene inside `screen` owns the objects; the pointers below are borrowed and hold only as
  // long as it lives.
  options_fixture::OptionsScreen screen;
  SceneObject* panel = nullptr;
  engine::UiImage* image = nullptr;
  ClickPlayButton* button = nullptr;
};

// One finger's path: where it lands, where it is when it lifts, and whether the button should act.
// Both points have to be on the button for that.
struct FingerPath {
  const char* name;
  glm::vec2 down;
  glm::vec2 lift;
  bool acts;
};

TEST(PressReleaseButtonTest, ActsOnlyWhenTheFingerLiftsOverTheButton) {
  const FingerPath paths[] = {
      {"down and up on it", kInside, kInside, true},
      {"slid off before lifting", kInside, kOutside, false},
      {"came down beside it and slid on", kOutside, kInside, true},
      {"never on it", kOutside, kOutside, false},
  };
  for (const FingerPath& path : paths) {
    SCOPED_TRACE(path.name);
    // A fresh screen for each path, because a panel shown by one path would stay active and spoil
    // the next check.
    PlayScreen s;
    s.screen.input.fingerDown(1, path.down);
    s.screen.driver.step();
    s.screen.input.fingerMove(1, path.lift);
    s.screen.driver.step();
    EXPECT_FALSE(s.panel->activeSelf()) << "nothing happens while the finger is down";
    s.screen.input.fingerUp(1, path.lift);
    // The release gets two frames to take effect before the panel is read, so the test does not
    // depend on the action falling in the very frame of the lift.
    s.screen.driver.step();
    s.screen.driver.step();
    EXPECT_EQ(s.panel->activeSelf(), path.acts);
    // The flag has to be clear after all four paths, including those that did not act, or a stale
    // press could carry over to the next finger.
    EXPECT_FALSE(s.button->buttonPressed);
  }
}

TEST(PressReleaseButtonTest, APressedButtonShiftsAndComesBack) {
  PlayScreen s;
  float rest = s.image->rect.offsetMin.x;
  s.screen.input.fingerDown(1, kInside);
  s.screen.driver.step();
  EXPECT_FLOAT_EQ(s.image->rect.offsetMin.x, rest + PressReleaseButton::kPressedShift);
  // The finger slides off but stays down: leaving the button is enough to undo the shift, without
  // a lift.
  s.screen.input.fingerMove(1, kOutside);
  s.screen.driver.step();
  EXPECT_FLOAT_EQ(s.image->rect.offsetMin.x, rest);
}

// The menu with its consent panel, the two answers and the check at start.
struct ConsentScreen {
  // The preferences are written before the scene is built, so the check at start already finds
  // them. `adsRemoved` and `answered` are the raw stored numbers, not booleans.
  ConsentScreen(int adsRemoved, int answered) {
    screen.preferences().setInt(kAdsRemovedKey, adsRemoved);
    screen.preferences().setInt(kConsentKey, answered);
    screen.build([&] {
      buttons = &screen.scene().create("Buttons");
      title = &screen.scene().create("Title");
      panel = &screen.scene().create("Consent");
      panel->setActive(false);
      SceneObject& yes = screen.scene().create("Yes");
      SceneObject& no = screen.scene().create("No");
      yes.transform().setParent(&panel->transform());
      no.transform().setParent(&panel->transform());
      // CheckingGDPR sits on the hidden panel and takes the answers, while StartTheApp sits on the
      // active buttons object and so can run at start to raise the question. Both are given the
      // same panel, buttons and title, since one hides what the other brings back.
      auto& check = panel->addComponent<CheckingGDPR>();
      check.GDPRmenu = panel;
      check.menuButtons = buttons;
      check.optionMenu = title;
      check.acceptButton = &addImage(yes);
      check.rejectButton = &addImage(no);
      // Moved away from the accept button, as both would otherwise cover the same square and a tap
      // could not tell them apart. Its centre is (350, 350).
      check.rejectButton->rect = {{0, 0}, {0, 0}, {300, 300}, {400, 400}};
      auto& start = buttons->addComponent<StartTheApp>();
      start.GDPRmenu = panel;
      start.menuButtons = buttons;
      start.optionMenu = title;
    });
    screen.driver.step();
  }
  bool asked() const { return panel->activeSelf(); }
  options_fixture::OptionsScreen screen;
  SceneObject* buttons = nullptr;
  SceneObject* title = nullptr;
  SceneObject* panel = nullptr;
};

TEST(ConsentTest, TheQuestionIsPutOnlyWhileUnansweredAndAdvertisingIsOn) {
  struct Case {
    int adsRemoved, answered;
    bool asked;
  };
  // With ads on and no answer the question appears; a stored answer of 1 stops it. An ADSon of 2
  // suppresses it just as 1 does, so the test for removed ads must not be an equality with 1.
  for (Case c : {Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, false}, Case{2, 0, false}}) {
    SCOPED_TRACE("ADSon " + std::to_string(c.adsRemoved) + ", GDPRoption " + std::to_string(c.answered));
    ConsentScreen s(c.adsRemoved, c.answered);
    EXPECT_EQ(s.asked(), c.asked);
    EXPECT_EQ(s.buttons->activeSelf(), !c.asked) << "the buttons behind the question take no taps";
  }
}

TEST(ConsentTest, EitherAnswerStoresThatItWasAnsweredAndShowsTheMenu) {
  // The first point is the accept button, the second the reject button. Both store the same 1, so
  // the preference records that an answer was given, not which one.
  for (glm::vec2 answer : {kInside, glm::vec2{350, 350}}) {
    ConsentScreen s(0, 0);
    ASSERT_TRUE(s.asked());
    s.screen.tap(answer);
    EXPECT_FALSE(s.asked());
    EXPECT_TRUE(s.buttons->activeSelf());
    EXPECT_TRUE(s.title->activeSelf());
    EXPECT_EQ(s.screen.preferences().getInt(kConsentKey, 0), 1);
  }
}

}  // namespace
}  // namespace brekka
