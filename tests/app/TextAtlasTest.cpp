/*
 * Checks text layout against a glyph atlas baked from the game font. The fixture tests lay strings
 * out into glyph quads, then judge the quads by their joint extent, their number or their atlas
 * coordinates, so no renderer is needed. The last test bakes from a missing path and needs no
 * shared atlas.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/TextAtlas.h"

using engine::TextAlignment;

namespace {

// The bounds start inside out, so the first quad sets both corners. An empty list gives a width
// and height of -2e9, which fails the minimum size checks below.
engine::UiRect extentOf(const std::vector<app::GlyphQuad>& quads) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const app::GlyphQuad& q : quads) {
    lo = glm::min(lo, q.screen.min());
    hi = glm::max(hi, q.screen.max());
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// One bake serves all the fixture's tests. The suite owns the released raw pointer until teardown,
// and deleting it is harmless if the bake returned null.
class TextAtlasTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    atlas_ = app::TextAtlas::bake(app::TextAtlas::kGameFont, error).release();
    ASSERT_NE(atlas_, nullptr) << error;
  }
  static void TearDownTestSuite() { delete atlas_; }
  static const app::TextAtlas* atlas_;
};
const app::TextAtlas* TextAtlasTest::atlas_ = nullptr;

}  // namespace

TEST_F(TextAtlasTest, AlignsTheTextInItsBox) {
  const engine::UiRect box{100, 100, 300, 120};
  struct Case {
    TextAlignment alignment;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 upper, 1 middle, 2 lower
  };
  const Case cases[] = {
      {TextAlignment::UpperLeft, 0, 0},    {TextAlignment::MiddleCenter, 1, 1}, {TextAlignment::LowerRight, 2, 2},
      {TextAlignment::UpperRight, 2, 0},   {TextAlignment::LowerLeft, 0, 2},    {TextAlignment::MiddleLeft, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    engine::UiRect ink = extentOf(atlas_->layOut("Hello", 30, c.alignment, box));
    ASSERT_GT(ink.width, 40.0f);
    ASSERT_GT(ink.height, 15.0f);
    EXPECT_TRUE(box.contains(ink.min()) && box.contains(ink.max()));
    const float slack = 5.0f;  // side bearings and the space under the baseline
    // Column and row index these arrays. LowerRight {2, 2} compares the ink's right edge with x =
    // 400 and its bottom with y = 100; y grows upward, so row 0 takes the maximum.
    const float inkX[] = {ink.x, ink.center().x, ink.max().x}, boxX[] = {box.x, box.center().x, box.max().x};
    const float inkY[] = {ink.max().y, ink.center().y, ink.y}, boxY[] = {box.max().y, box.center().y, box.y};
    EXPECT_NEAR(inkX[c.column], boxX[c.column], slack);
    EXPECT_NEAR(inkY[c.row], boxY[c.row], 10.0f);
  }
}

TEST_F(TextAtlasTest, BreaksLinesAtNewlinesAndWrapsAtTheBoxWidth) {
  const engine::UiRect wide{0, 0, 1000, 400};
  auto one = atlas_->layOut("Day one", 20, TextAlignment::UpperLeft, wide);
  auto two = atlas_->layOut("Day\none", 20, TextAlignment::UpperLeft, wide);
  // Neither the space nor the newline yields a quad, so both strings count six letters.
  EXPECT_EQ(one.size(), two.size());
  EXPECT_NEAR(extentOf(two).height - extentOf(one).height, 20.0f, 4.0f) << "a second line, one font size lower";

  const engine::UiRect narrow{0, 0, 120, 400};
  auto wrapped = atlas_->layOut("you have five days to get out", 20, TextAlignment::UpperLeft, narrow);
  engine::UiRect ink = extentOf(wrapped);
  EXPECT_LE(ink.max().x, narrow.max().x);
  EXPECT_GT(ink.height, 2 * 20.0f) << "three lines or more";
  EXPECT_NEAR(atlas_->lineWidth("ab", 40), 2 * atlas_->lineWidth("ab", 20), 1e-3f);
}

TEST_F(TextAtlasTest, DrawsLatinLettersAndMarksOthers) {
  const engine::UiRect box{0, 0, 500, 100};
  // The first quad's atlas corner identifies the glyph, so equal corners mean the same picture.
  // Text without quads makes at(0) throw.
  auto glyph = [&](std::string_view text) { return atlas_->layOut(text, 20, TextAlignment::UpperLeft, box).at(0).uvMin; };
  EXPECT_NE(glyph("\xC3\xA5"), glyph("a")) << "å is a letter of its own";
  EXPECT_NE(glyph("\xC3\xA5"), glyph("?"));
  EXPECT_EQ(glyph("\xE2\x82\xAC"), glyph("?")) << "the euro sign is outside the atlas";
  // The input covers one-, two- and three-byte sequences; 0xFF can't occur in UTF-8 and becomes
  // one replacement character.
  EXPECT_EQ(app::decodeUtf8("a\xC3\xA5\xE2\x82\xAC\xFF"), std::u32string(U"a\u00E5\u20AC\uFFFD"));
  EXPECT_TRUE(atlas_->layOut("   ", 20, TextAlignment::UpperLeft, box).empty());
}

TEST(TextAtlas, AMissingFontIsAnErrorThatNamesTheFile) {
  std::string error;
  EXPECT_EQ(app::TextAtlas::bake("/nonexistent/Font.ttf", error), nullptr);
  EXPECT_NE(error.find("/nonexistent/Font.ttf"), std::string::npos) << error;
}
