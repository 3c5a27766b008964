/*
 * Bakes a font's glyphs into one bitmap, then turns texts into screen quads that point into it.
 * layOut() has the text decoded from UTF-8, mapped to glyph indices and broken into lines, then
 * walks a pen along each line to place the quads. Lines are measured in bake pixels, so layOut()
 * divides the box width by the font scale on the way in and multiplies glyph sizes by it on the
 * way out. The layout methods only read what bake() filled in.
 */
#include "app/TextAtlas.h"

#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

namespace app {
namespace {

using engine::TextAlignment;

// Both rely on the enum running row by row, three columns to a row: value 5 gives column 2 and row
// 1.
int column(TextAlignment a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int row(TextAlignment a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

// The length of a UTF-8 sequence from its lead byte; 0 for a byte that cannot lead one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    int length = sequenceLength(lead);
    bool whole = length > 0 && i + length <= text.size();
    // The mask strips the length bits from the lead byte and each continuation byte adds six more:
    // C3 A9 gives 0xC3 & 0x1F = 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; whole && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      whole = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(whole ? cp : U'\uFFFD');
    // A broken sequence moves on by one byte only, so a good character right after it is not
    // swallowed.
    i += whole ? length : 1;
  }
  return out;
}

std::unique_ptr<TextAtlas> TextAtlas::bake(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  // info will point into these bytes, so they must stay alive until the metrics are read below.
  std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (font.empty() || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
    error = "cannot read the font " + file.string() + (font.empty() ? " (missing or empty)" : " (not a TrueType font)");
    return nullptr;
  }
  std::unique_ptr<TextAtlas> atlas(new TextAtlas());
  atlas->pixels_.assign(static_cast<std::size_t>(kWidth) * kHeight, 0);
  std::array<stbtt_bakedchar, kCharCount> baked{};
  int fitted = stbtt_BakeFontBitmap(font.data(), 0, static_cast<float>(kBakeHeight), atlas->pixels_.data(), kWidth,
                                    kHeight, kFirstChar, kCharCount, baked.data());
  // stb_truetype returns a positive row number only when all the glyphs fitted.
  if (fitted <= 0) {
    error = "the font " + file.string() + " does not fit a " + std::to_string(kWidth) + "x" +
            std::to_string(kHeight) + " atlas at " + std::to_string(kBakeHeight) + " pixels";
    return nullptr;
  }
  for (int i = 0; i < kCharCount; ++i) {
    const stbtt_bakedchar& b = baked[i];
    atlas->glyphs_[i] = {{b.x0, b.y0}, {b.x1, b.y1}, {b.xoff, b.yoff}, b.xadvance};
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  atlas->ascent_ = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, static_cast<float>(kBakeHeight));
  return atlas;
}

// A character outside the baked range gets the index of '?', 0x3F - 0x20 = 31, so the result can
// index glyphs_ unchecked.
int TextAtlas::glyphIndex(char32_t codepoint) const {
  if (codepoint < static_cast<char32_t>(kFirstChar) || codepoint >= static_cast<char32_t>(kFirstChar + kCharCount)) {
    codepoint = U'?';
  }
  return static_cast<int>(codepoint) - kFirstChar;
}

// Starts with one line, so even an empty text yields one, which lineWidth() relies on. A maxWidth
// of 0 or less turns wrapping off.
std::vector<TextAtlas::Line> TextAtlas::breakLines(std::string_view text, float maxWidth) const {
  std::vector<Line> lines(1);
  std::size_t wordStart = 0;  // where the current word begins in the last line
  for (char32_t cp : decodeUtf8(text)) {
    if (cp == U'\n') {
      lines.emplace_back();
      wordStart = 0;
      continue;
    }
    Line& line = lines.back();
    int g = glyphIndex(cp);
    line.chars.push_back(g);
    line.width += glyphs_[g].advance;
    if (cp == U' ') {
      wordStart = line.chars.size();
      continue;
    }
    // A word that runs past the box moves to a line of its own, unless it is the line's only word.
    if (maxWidth > 0.0f && line.width > maxWidth && wordStart > 0) {
      // With advances of 10 and a maxWidth of 45, "ab cd" overflows at 'd': "cd" moves on, the
      // space before it is dropped, and both lines measure 20.
      Line next;
      next.chars.assign(line.chars.begin() + static_cast<std::ptrdiff_t>(wordStart), line.chars.end());
      line.chars.resize(wordStart);
      while (!line.chars.empty() && line.chars.back() == glyphIndex(U' ')) line.chars.pop_back();
      line.width = 0.0f;
      for (int c : line.chars) line.width += glyphs_[c].advance;
      for (int c : next.chars) next.width += glyphs_[c].advance;
      // This may move the vector's storage, so line must not be used afterwards.
      lines.push_back(std::move(next));
      wordStart = 0;
    }
  }
  return lines;
}

float TextAtlas::lineWidth(std::string_view text, int fontSize) const {
  std::vector<Line> lines = breakLines(text, 0.0f);
  return lines.front().width * static_cast<float>(fontSize) / kBakeHeight;
}

std::vector<GlyphQuad> TextAtlas::layOut(std::string_view text, int fontSize, TextAlignment alignment,
                                         const engine::UiRect& box) const {
  if (fontSize <= 0) return {};
  const float scale = static_cast<float>(fontSize) / kBakeHeight;
  std::vector<Line> lines = breakLines(text, box.width / scale);
  const float size = static_cast<float>(fontSize);
  const float blockHeight = size * static_cast<float>(lines.size());
  // Screen y grows upwards. In a box from 0 to 100 with two lines of 20, the middle row gives top
  // = 70 and the block spans 30 to 70.
  const float top = row(alignment) == 0   ? box.y + box.height
                    : row(alignment) == 1 ? box.y + (box.height + blockHeight) * 0.5f
                                          : box.y + blockHeight;
  std::vector<GlyphQuad> quads;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const float width = lines[i].width * scale;
    float x = column(alignment) == 0 ? box.x : column(alignment) == 1 ? box.x + (box.width - width) * 0.5f : box.x + box.width - width;
    const float baseline = top - ascent_ * scale - size * static_cast<float>(i);
    for (int c : lines[i].chars) {
      const Glyph& g = glyphs_[c];
      glm::vec2 extent = (g.atlasMax - g.atlasMin) * scale;
      // A space has no ink and needs no quad, but the pen still advances.
      if (extent.x > 0.0f && extent.y > 0.0f) {
        // The offset is y down and the screen y up, hence the minus.
        float glyphTop = baseline - g.offset.y * scale;
        quads.push_back({{x + g.offset.x * scale, glyphTop - extent.y, extent.x, extent.y},
                         g.atlasMin / glm::vec2(kWidth, kHeight), g.atlasMax / glm::vec2(kWidth, kHeight)});
      }
      x += g.advance * scale;
    }
  }
  return quads;
}

}  // namespace app
