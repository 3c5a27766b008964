#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "day_cycle/SensitivitySlider.h"
#include "day_cycle/saveSensitivityData.h"
#include "engine/prefs/MemoryPreferences.h"
#include "tests/day_cycle/OptionsScreenFixture.h"

using brekka::saveSensitivityData;
using brekka::SensitivitySlider;

namespace {

constexpr int kAbsent = -1000;  // a stored value meaning "the key is not in the store"

// Every case begins as a fresh process would: the shared value at 0.
struct SharedSensitivityTest : ::testing::Test {
  SharedSensitivityTest() { saveSensitivityData::resetForTests(); }
  ~SharedSensitivityTest() override { saveSensitivityData::resetForTests(); }
  int stored() const { return preferences.getInt("slideData", kAbsent); }
  engine::MemoryPreferences preferences;
};

}  // namespace

TEST_F(SharedSensitivityTest, TheFirstReadLoadsTheStoreOrFallsBackTo150WithoutWriting) {
  struct Case {
    const char* what;
    int stored;
    float read;
  };
  const Case cases[] = {
      {"fresh install", kAbsent, 150.0f},
      {"stored 0", 0, 150.0f},
      {"stored 320", 320, 320.0f},
      {"stored negative", -40, -40.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saveSensitivityData::resetForTests();
    preferences.deleteAll();
    if (c.stored != kAbsent) preferences.setInt("slideData", c.stored);
    EXPECT_EQ(saveSensitivityData::sliderValue(preferences), c.read);
    EXPECT_EQ(stored(), c.stored) << "the getter writes nothing";
  }
}

TEST_F(SharedSensitivityTest, OnceReadTheValueNoLongerFollowsTheStore) {
  preferences.setInt("slideData", 320);
  ASSERT_EQ(saveSensitivityData::sliderValue(preferences), 320.0f);
  preferences.setInt("slideData", 90);
  EXPECT_EQ(saveSensitivityData::sliderValue(preferences), 320.0f);
}

TEST_F(SharedSensitivityTest, SettingAboveTenStoresItTruncatedAndKeepsTheExactValue) {
  struct Case {
    float set;
    float shared;  // the value read back
    int stored;    // "slideData" afterwards
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The store starts at 200 and the shared value at 250, so a refused value shows in both.
  const Case cases[] = {
      {10.5f, 10.5f, 10},
      {599.99f, 599.99f, 599},
      {600.0f, 600.0f, 600},
      {10.0f, 250.0f, 200},
      {9.5f, 250.0f, 200},
      {-300.0f, 250.0f, 200},
      {nan, 250.0f, 200},
      {3.0e9f, 3.0e9f, std::numeric_limits<std::int32_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("set " + std::to_string(c.set));
    saveSensitivityData::resetForTests();
    preferences.setInt("slideData", 200);
    saveSensitivityData::setSliderValue(preferences, 250.0f);
    preferences.setInt("slideData", 200);

    saveSensitivityData::setSliderValue(preferences, c.set);
    EXPECT_EQ(saveSensitivityData::sliderValue(preferences), c.shared);
    EXPECT_EQ(stored(), c.stored);
  }
}

TEST_F(SharedSensitivityTest, TenOrLessOnAFreshProcessWritesNothing) {
  saveSensitivityData::setSliderValue(preferences, 10.0f);
  EXPECT_FALSE(preferences.hasKey("slideData"));
  EXPECT_EQ(saveSensitivityData::_sliderValue, 0.0f);
}

namespace {

// The slider on an options screen of 1281 × 721 pixels: w = 640 and h = 360 in whole pixels,
// so the track is 0.69 w = 441.6 from the left, h = 360 from the top (bottom edge 324.13 from
// the screen's bottom), 0.60732985 w = 388.69 wide and 0.10240964 h = 36.87 high, with a thumb
// 0.06 w = 38.4 wide whose centre travels from x 460.8 (10) to 811.09 (600).
struct SensitivitySliderTest : SharedSensitivityTest {
  SensitivitySliderTest() { screen.ui.screen().setSize(1281, 721); }
  void addSlider(int storedValue) {
    if (storedValue != kAbsent) screen.preferences().setInt("slideData", storedValue);
    slider = &screen.scene().create("sensitivity").addComponent<SensitivitySlider>();
  }
  int slideData() { return screen.preferences().getInt("slideData", kAbsent); }
  float shared() { return saveSensitivityData::sliderValue(screen.preferences()); }

  options_fixture::OptionsScreen screen;
  SensitivitySlider* slider = nullptr;
};

}  // namespace

TEST_F(SensitivitySliderTest, StartLoadsTheStoredValueOrWrites150) {
  struct Case {
    int stored;
    float value;
    int storedAfter;
  };
  const Case cases[] = {{kAbsent, 150.0f, 150}, {0, 150.0f, 150}, {420, 420.0f, 420}};
  for (const Case& c : cases) {
    SCOPED_TRACE("slideData " + std::to_string(c.stored));
    saveSensitivityData::resetForTests();
    screen.preferences().deleteAll();
    addSlider(c.stored);
    screen.driver.step();
    EXPECT_EQ(slider->hSliderValue, c.value);
    EXPECT_EQ(slideData(), c.storedAfter);
    EXPECT_EQ(shared(), c.value) << "pushed in the first frame";
    screen.scene().destroy(slider->object());
  }
}

TEST_F(SensitivitySliderTest, TheSliderSitsOnHalfTheScreenInWholePixels) {
  addSlider(150);
  screen.driver.step();
  ASSERT_EQ(screen.ui.sliders().size(), 1u);
  const engine::UiSystem::SliderDrawing& drawn = screen.ui.sliders().front();
  const float height = 0.10240964f * 360;
  EXPECT_FLOAT_EQ(drawn.rect.x, 0.69f * 640);
  EXPECT_FLOAT_EQ(drawn.rect.y, 721.0f - 360.0f - height);
  EXPECT_FLOAT_EQ(drawn.rect.width, 0.60732985f * 640);
  EXPECT_FLOAT_EQ(drawn.rect.height, height);
  EXPECT_FLOAT_EQ(drawn.thumbWidth, 0.06f * 640);
  EXPECT_FLOAT_EQ(drawn.fraction, (150.0f - 10.0f) / 590.0f);
}

TEST_F(SensitivitySliderTest, EveryFramePushesTheValueAndADragChangesIt) {
  addSlider(150);
  screen.driver.step();
  slider->hSliderValue = 333.7f;
  screen.driver.step();
  EXPECT_FLOAT_EQ(shared(), 333.7f);
  EXPECT_EQ(slideData(), 333);

  const float y = 340.0f;  // inside the track's 324.13 .. 361
  screen.input.fingerDown(1, {500.0f, y});
  screen.driver.step();
  const float atFinger = 10.0f + (500.0f - 460.8f) / (811.09f - 460.8f) * 590.0f;
  EXPECT_NEAR(slider->hSliderValue, atFinger, 0.1f);
  screen.input.fingerMove(1, {2000.0f, y});  // past the right end: the top of the range
  screen.driver.step();
  EXPECT_FLOAT_EQ(slider->hSliderValue, 600.0f);
  screen.driver.step();
  EXPECT_FLOAT_EQ(shared(), 600.0f) << "pushed by the next frame's update";
  EXPECT_EQ(slideData(), 600);

  screen.input.fingerMove(1, {0.0f, y});  // the left end: 10, which the shared value refuses
  screen.driver.frames(2);
  EXPECT_FLOAT_EQ(slider->hSliderValue, 10.0f);
  EXPECT_FLOAT_EQ(shared(), 600.0f);
  EXPECT_EQ(slideData(), 600);
}
