/*
 * These tests feed finger events to the input system and check how a dropdown and an
 * immediate-mode slider react over the following frames. UiControlsFixture owns the frame driver
 * and both systems, and each test acts by setting a finger and then stepping a frame. Screen
 * points and UiRect measure y from the bottom, while the slider's GuiRect measures it from the
 * top. Values are read back from the component, and the dropdown's callbacks are collected in a
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

using engine::GuiRect;
using engine::UiDropdown;
using engine::UiRect;
using testing_support::FrameDriver;
using testing_support::LogCapture;

namespace {

struct UiControlsFixture : ::testing::Test {
  // The press and the release each get their own frame, so the controls can see the finger down
  // before it lifts.
  void tap(glm::vec2 at) {
    input.fingerDown(1, at);
    driver.step();
    input.fingerUp(1, at);
    driver.step();
  }
  // Declared first because the two references below are initialised from it, and members are
  // initialised in declaration order.
  FrameDriver driver{60.0};
  engine::Input& input = driver.engine().addSystem<engine::Input>();
  engine::UiSystem& ui = driver.engine().addSystem<engine::UiSystem>();
};

// Four levels in a 300 × 60 box whose lower-left corner is at (100, 400) on the 1280 × 720 screen.
struct UiDropdownTest : UiControlsFixture {
  UiDropdownTest() {
    auto& object = driver.scene().create("levels");
    caption = &object.addComponent<engine::UiText>();
    dropdown = &object.addComponent<UiDropdown>();
    dropdown->options = {"extreme", "hard", "normal", "easy"};
    dropdown->rect = {{0, 0}, {0, 0}, {100, 400}, {400, 460}};
    dropdown->captionText = caption;
    dropdown->onValueChanged = [this](int value) { changes.push_back(value); };
    // Runs one frame so that each test begins with the dropdown set up and its caption showing
    // option 0.
    driver.step();
  }
  UiDropdown* dropdown = nullptr;
  engine::UiText* caption = nullptr;
  std::vector<int> changes;
};

}  // namespace

TEST_F(UiDropdownTest, SettingTheValueRunsTheCallbackOnlyWhenItChanges) {
  // The value starts at 0, so setting 2 and then 0 are the two changes. The repeated 2 is none,
  // and the silent 3 updates the value and caption but not the list.
  dropdown->setValue(2);
  dropdown->setValue(2);
  dropdown->setValue(0);
  dropdown->setValueWithoutNotify(3);
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
  EXPECT_EQ(dropdown->value(), 3);
  EXPECT_EQ(caption->text, "easy");
}

TEST_F(UiDropdownTest, AnIndexOutsideTheOptionsIsClampedAndSaidSo) {
  LogCapture log;
  dropdown->setValue(7);
  dropdown->setValue(-1);
  // 7 becomes 3 and -1 becomes 0. Both differ from the value before them, so the callback runs
  // with the clamped index each time.
  EXPECT_EQ(changes, (std::vector<int>{3, 0}));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0], "brekka: ui: UiDropdown on \"levels\": option 7 is outside 0..3; using the nearest");
}

TEST_F(UiDropdownTest, ThePlayerOpensTheListAndTapsAnOption) {
  EXPECT_EQ(caption->text, "extreme");  // the starting value shows from the start
  // With the list open, y 200 would fall on option 3, which spans 160 to 220. A closed list must
  // not take the tap.
  tap({250, 200});  // below the closed box: nothing there yet
  EXPECT_FALSE(dropdown->isOpen());

  tap({250, 430});
  ASSERT_TRUE(dropdown->isOpen());
  // Items hang down from the box's lower edge at 400, each as high as the box: option 0 starts at
  // 400 - 60 = 340 and option 2 at 400 - 180 = 220.
  EXPECT_EQ(dropdown->itemRect(0), (UiRect{100, 340, 300, 60}));
  EXPECT_EQ(dropdown->itemRect(2), (UiRect{100, 220, 300, 60}));
  tap({250, 250});  // "normal"
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_EQ(caption->text, "normal");

  tap({250, 430});
  tap({900, 600});  // elsewhere: closes, no change
  EXPECT_FALSE(dropdown->isOpen());
  tap({250, 430});
  tap({250, 250});  // the chosen one again: no callback
  EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(UiDropdownTest, TheListOpensAboveWhenItDoesNotFitBelow) {
  // Four items of 60 need 240 pixels, but only 100 lie below the box. The list starts at the upper
  // edge, 160, and still reads downward, so option 3 is lowest and option 0 is at 160 + 180 = 340.
  dropdown->rect = {{0, 0}, {0, 0}, {100, 100}, {400, 160}};
  tap({250, 130});
  ASSERT_TRUE(dropdown->isOpen());
  EXPECT_EQ(dropdown->itemRect(0), (UiRect{100, 340, 300, 60}));
  EXPECT_EQ(dropdown->itemRect(3), (UiRect{100, 160, 300, 60}));
  // Picks option 0, which is already chosen, so the callback list stays empty.
  tap({250, 370});
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_TRUE(changes.empty());
}

namespace {

// Calls the slider every frame, as an options screen does.
struct SliderHost : engine::Component {
  std::string_view typeName() const override { return "SliderHost"; }
  void update() override {
    // 400 × 40 track at x 400, 300 pixels down from the top of the screen; the thumb 40 wide.
    value = engine().system<engine::UiSystem>()->horizontalSlider(GuiRect{400, 300, 400, 40}, value,
                                                                  10.0f, 600.0f, 40.0f);
  }
  float value = 150.0f;
};

// On the 720-pixel-high screen the track spans y 380..420 from the bottom; its thumb's centre
// travels from x 420 (value 10) to x 780 (value 600).
struct UiSliderTest : UiControlsFixture {
  SliderHost& host = driver.scene().create("options").addComponent<SliderHost>();
  void press(glm::vec2 at) {
    input.fingerDown(2, at);
    driver.step();
  }
  void moveTo(glm::vec2 at) {
    input.fingerMove(2, at);
    driver.step();
  }
};

}  // namespace

TEST_F(UiSliderTest, AFingerOnTheTrackDragsTheThumbAndKeepsItOutsideTheTrack) {
  struct Step {
    const char* what;
    glm::vec2 finger;
    float expected;
  };
  // The value is 10 + (x - 420) / 360 × 590, limited to the range. At x 510 that is a quarter of
  // the travel: 10 + 147.5 = 157.5. Once the drag has begun, y no longer matters.
  const Step steps[] = {
      {"the middle of the travel", {600, 400}, 305.0f},
      {"the right end", {780, 410}, 600.0f},
      {"a quarter", {510, 385}, 157.5f},
      {"dragged out below and left of the track", {100, 100}, 10.0f},
      {"far right and above", {1200, 700}, 600.0f},
  };
  press(steps[0].finger);
  EXPECT_FLOAT_EQ(host.value, steps[0].expected) << steps[0].what;
  for (const Step& s : steps) {
    moveTo(s.finger);
    EXPECT_FLOAT_EQ(host.value, s.expected) << s.what;
  }
  // Lifting at x 700 still sets the value, 280 of 360 pixels along the travel or about 468.9. The
  // frames after it must leave the value alone.
  input.fingerUp(2, {700, 400});
  driver.step();  // the lifting frame still counts
  float lifted = host.value;
  driver.frames(3);
  EXPECT_EQ(host.value, lifted);
  EXPECT_NEAR(lifted, 10.0f + (280.0f / 360.0f) * 590.0f, 1e-3f);
}

TEST_F(UiSliderTest, AFingerThatCameDownElsewhereDoesNotMoveIt) {
  press({600, 320});  // where the track would be with y measured from the bottom
  EXPECT_EQ(host.value, 150.0f);
  // A drag belongs to a finger that went down on the track. Sliding onto it later does not start
  // one.
  moveTo({600, 400});  // now over the track
  moveTo({700, 400});
  EXPECT_EQ(host.value, 150.0f);
}

TEST_F(UiSliderTest, EachCallIsRecordedForDrawingAndItsValueKeptInRange) {
  host.value = 900.0f;
  driver.step();
  EXPECT_EQ(host.value, 600.0f);
  ASSERT_EQ(ui.sliders().size(), 1u);
  // The 300 pixels from the top become 720 - 300 - 40 = 380 from the bottom.
  EXPECT_EQ(ui.sliders()[0].rect, (UiRect{400, 380, 400, 40}));
  EXPECT_EQ(ui.sliders()[0].thumbWidth, 40.0f);
  EXPECT_FLOAT_EQ(ui.sliders()[0].fraction, 1.0f);
  driver.step();
  EXPECT_EQ(ui.sliders().size(), 1u) << "last frame's calls are forgotten";
}
