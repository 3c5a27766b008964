/*
 * These tests check image rectangles, hit tests, partial fills and alpha cross-fades. Each test
 * makes its images through the fixture, which puts every one on a new scene object, and then steps
 * frames when a fade has to advance. A fade moves the alpha a little each frame in scaled or real
 * time, so at 60 fps a one-second fade needs 60 frames. Finished fades are compared exactly,
 * because they must land on their target and not just near it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

using engine::AnchoredRect;
using engine::FillDirection;
using engine::UiImage;
using engine::UiRect;
using testing_support::FrameDriver;
using testing_support::LogCapture;

namespace {

struct UiImageTest : ::testing::Test {
  // The scene owns the image, so the reference is good until the object is destroyed. Every object
  // gets the same name, which the log test relies on.
  UiImage& image(const AnchoredRect& rect) {
    auto& made = driver.scene().create("image").addComponent<UiImage>();
    made.rect = rect;
    return made;
  }
  FrameDriver driver{60.0};
  engine::UiSystem& ui = driver.engine().addSystem<engine::UiSystem>();
};

// A 200-pixel button 20 pixels in from the lower-right corner, and a panel over the middle half.
const AnchoredRect kCornerButton{{1, 0}, {1, 0}, {-220, 20}, {-20, 220}};
// The anchors are fractions of the screen and the offsets are zero, so the panel scales with it:
// on 1280 × 720 it spans x 320..960 and y 180..540.
const AnchoredRect kMiddlePanel{{0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}};

}  // namespace

TEST_F(UiImageTest, AnchoredImagesHitTestOnTheirRectangleAtEveryScreenSize) {
  struct Case {
    const char* what;
    int width, height;
    const AnchoredRect* rect;
    glm::vec2 point;
    bool hit;
  };
  // On 1280 × 720 the button spans x 1060..1260 and y 20..220, with its lower-left corner counted
  // as inside. On 1920 × 1080 it keeps its size but moves to x 1700..1900, so the old point misses
  // it.
  const Case cases[] = {
      {"button, inside", 1280, 720, &kCornerButton, {1160, 120}, true},
      {"button, on its lower-left corner", 1280, 720, &kCornerButton, {1060, 20}, true},
      {"button, just below", 1280, 720, &kCornerButton, {1160, 19}, false},
      {"button, just right of it", 1280, 720, &kCornerButton, {1261, 120}, false},
      {"button, where it was on the smaller screen", 1920, 1080, &kCornerButton, {1160, 120}, false},
      {"button follows the corner", 1920, 1080, &kCornerButton, {1800, 120}, true},
      {"panel, inside", 1280, 720, &kMiddlePanel, {330, 190}, true},
      {"panel, left of it", 1280, 720, &kMiddlePanel, {310, 190}, false},
      {"panel grows with the screen", 1920, 1080, &kMiddlePanel, {490, 280}, true},
      {"panel, left of it on the larger screen", 1920, 1080, &kMiddlePanel, {470, 280}, false},
  };
  for (const Case& c : cases) {
    ui.screen().setSize(c.width, c.height);
    UiImage& img = image(*c.rect);
    // Images from earlier cases are still in the scene. They don't disturb the result, since each
    // image is asked only about its own rectangle.
    EXPECT_EQ(img.hitTest(c.point), c.hit) << c.what;
  }
  ui.screen().setSize(1920, 1080);
  EXPECT_EQ(image(kMiddlePanel).screenRect(), (UiRect{480, 270, 960, 540}));
}

TEST_F(UiImageTest, AHiddenOrDisabledImageIsNotHit) {
  UiImage& img = image(kMiddlePanel);
  const glm::vec2 middle{640, 360};
  ASSERT_TRUE(img.hitTest(middle));
  // Disabling the component and deactivating its object are separate switches, so the first is
  // undone before the second is tried.
  img.setEnabled(false);
  EXPECT_FALSE(img.hitTest(middle));
  img.setEnabled(true);
  img.object().setActive(false);
  EXPECT_FALSE(img.hitTest(middle));
}

TEST_F(UiImageTest, TheFilledPartGrowsFromItsEdge) {
  struct Case {
    FillDirection direction;
    UiRect expected;  // of a 200 × 100 image at (100, 50), filled a quarter
  };
  // A quarter is 50 pixels across or 25 up. Filling from the right puts the left edge at 300 - 50
  // = 250, and filling from the top puts the lower edge at 150 - 25 = 125.
  const Case cases[] = {
      {FillDirection::LeftToRight, {100, 50, 50, 100}},
      {FillDirection::RightToLeft, {250, 50, 50, 100}},
      {FillDirection::BottomToTop, {100, 50, 200, 25}},
      {FillDirection::TopToBottom, {100, 125, 200, 25}},
  };
  for (const Case& c : cases) {
    UiImage& bar = image({{0, 0}, {0, 0}, {100, 50}, {300, 150}});
    bar.fillAmount = 0.25f;
    bar.fillDirection = c.direction;
    EXPECT_EQ(bar.filledRect(), c.expected) << static_cast<int>(c.direction);
    // For LeftToRight and BottomToTop this point lies outside the filled part, so the hit test
    // must use the whole rectangle and ignore fillAmount.
    EXPECT_TRUE(bar.hitTest({290, 140})) << "the unfilled part is still the button";
  }
}

// Alpha cross-fades, advanced in the late pass; 60 frames make one second.
TEST_F(UiImageTest, AFadeInScaledTimeStopsWithTheGameAndOneInRealTimeDoesNot) {
  UiImage& scaled = image(kMiddlePanel);
  UiImage& unscaled = image(kMiddlePanel);
  scaled.crossFadeAlpha(0.0f, 1.0f, false);
  unscaled.crossFadeAlpha(0.0f, 1.0f, true);
  driver.frames(30);
  EXPECT_NEAR(scaled.alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(unscaled.alpha(), 0.5f, 1e-4f);

  // At scale 0 scaled time stands still, so the first fade holds halfway and still counts as
  // running, while the other uses its remaining half second.
  driver.engine().setTimeScale(0.0f);
  driver.frames(30);
  EXPECT_NEAR(scaled.alpha(), 0.5f, 1e-4f);
  EXPECT_TRUE(scaled.fading());
  EXPECT_EQ(unscaled.alpha(), 0.0f);
  EXPECT_FALSE(unscaled.fading());

  driver.engine().setTimeScale(1.0f);
  driver.frames(30);
  EXPECT_EQ(scaled.alpha(), 0.0f);
  EXPECT_FALSE(scaled.fading());
}

TEST_F(UiImageTest, ANewFadeReplacesARunningOneFromWhereItGot) {
  UiImage& img = image(kMiddlePanel);
  img.crossFadeAlpha(0.0f, 1.0f, false);
  driver.frames(30);
  ASSERT_NEAR(img.alpha(), 0.5f, 1e-4f);
  // The new fade starts from the 0.5 already reached. It covers the other 0.5 in two seconds, so
  // 60 frames bring it to 0.75.
  img.crossFadeAlpha(1.0f, 2.0f, false);
  driver.frames(60);
  EXPECT_NEAR(img.alpha(), 0.75f, 1e-4f);
  driver.frames(60);
  EXPECT_EQ(img.alpha(), 1.0f);

  img.crossFadeAlpha(0.2f, 0.0f, false);  // duration 0: at once, no frame needed
  EXPECT_FLOAT_EQ(img.alpha(), 0.2f);
  EXPECT_FALSE(img.fading());
}

TEST_F(UiImageTest, CodeThatSetsTheAlphaDuringAFadeWins) {
  UiImage& img = image(kMiddlePanel);
  img.crossFadeAlpha(0.0f, 1.0f, false);
  driver.frames(10);
  // A direct write to the colour ends the fade: the written 0.9 stays, and fading() turns false
  // without a call to stop it.
  img.color.w = 0.9f;
  driver.frames(10);
  EXPECT_FLOAT_EQ(img.alpha(), 0.9f);
  EXPECT_FALSE(img.fading());
}

TEST_F(UiImageTest, AFadeHoldsWhileItsObjectIsInactive) {
  UiImage& img = image(kMiddlePanel);
  img.crossFadeAlpha(0.0f, 1.0f, false);
  driver.frames(15);
  img.object().setActive(false);
  // 15 frames took a quarter off the alpha. The 60 inactive frames do not count, so 45 more are
  // needed to complete the 60.
  driver.frames(60);
  EXPECT_NEAR(img.alpha(), 0.75f, 1e-4f);
  img.object().setActive(true);
  driver.frames(45);
  EXPECT_EQ(img.alpha(), 0.0f);
}

namespace {

// Starts a fade and a wait of the same length in one update, as a day-start sequence does.
struct FadeThenWait : engine::Component {
  explicit FadeThenWait(UiImage* image) : image(image) {}
  std::string_view typeName() const override { return "FadeThenWait"; }
  void start() override { startSequence(run()); }
  engine::Sequence run() {
    // The fade starts before the wait and still gets the late pass of this same frame. Its 30
    // passes are therefore done before the wait resumes 30 frames later.
    image->crossFadeAlpha(0.0f, 0.5f, false);
    co_await engine::waitSeconds(0.5f);
    alphaAfterWait = image->alpha();
  }
  UiImage* image;
  // Below any real alpha, so a wait that never ended cannot pass for a finished fade.
  float alphaAfterWait = -1.0f;
};

}  // namespace

TEST_F(UiImageTest, AFadeHasFinishedWhenAnEqualWaitStartedWithItEnds) {
  UiImage& img = image(kMiddlePanel);
  auto& starter = driver.scene().create("starter").addComponent<FadeThenWait>(&img);
  // About 31 frames would do, and the rest are spare.
  driver.frames(40);
  EXPECT_EQ(starter.alphaAfterWait, 0.0f);
}

TEST_F(UiImageTest, AnImageIsDestroyedMidFadeAndTheFadesGoOn) {
  UiImage& doomed = image(kMiddlePanel);
  UiImage& other = image(kMiddlePanel);
  doomed.crossFadeAlpha(0.0f, 1.0f, false);
  other.crossFadeAlpha(0.0f, 1.0f, false);
  driver.frames(10);
  // The image goes away with its fade unfinished. The frames after it must neither touch the freed
  // image nor skip the fade of the other one.
  driver.scene().destroy(doomed.object());
  driver.frames(60);
  EXPECT_EQ(other.alpha(), 0.0f);
}

TEST_F(UiImageTest, AnAlphaOutsideZeroToOneIsClampedAndSaidSo) {
  LogCapture log;
  UiImage& img = image(kMiddlePanel);
  // A duration of 0 applies the alpha within the call, so the clamped value and the log line can
  // be checked without a step.
  img.crossFadeAlpha(1.5f, 0.0f, true);
  EXPECT_EQ(img.alpha(), 1.0f);
  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& line = log.lines()[0];
  EXPECT_NE(line.find("UiImage on \"image\": cross-fade alpha 1.5"), std::string::npos) << line;
}
