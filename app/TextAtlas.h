#pragma once
// A font baked once into a coverage bitmap (stb_truetype), and the layout of UI texts on it.
//
// The atlas holds the Latin-1 characters (U+0020..U+00FF) at kBakeHeight pixels a line; texts
// are drawn scaled from it. Others show as '?'. A text is laid out in lines broken at "\n" and
// wrapped at spaces to its box's width, each line fontSize pixels high, then placed in the box
// by its alignment.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace app {

/// One glyph to draw: where on the screen and which part of the atlas.
struct GlyphQuad {
  engine::UiRect screen;  ///< pixels from the bottom-left corner of the screen
  glm::vec2 uvMin;        ///< atlas coordinates of the glyph's top-left corner (v down)
  glm::vec2 uvMax;        ///< atlas coordinates of its bottom-right corner
};

/// A baked font; made once by the UI renderer.
class TextAtlas {
 public:
  /// The font the game uses (Debian's fonts-dejavu-core).
  static constexpr const char* kGameFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  /// Pixels per line in the atlas.
  static constexpr int kBakeHeight = 48;
  /// Atlas size in pixels.
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 1024;
  /// The baked code points: U+0020 up to U+00FF.
  static constexpr int kFirstChar = 0x20;
  static constexpr int kCharCount = 0x100 - kFirstChar;

  /// Bakes the TrueType font in `file`; nullptr with `error` saying why when it cannot.
  static std::unique_ptr<TextAtlas> bake(const std::filesystem::path& file, std::string& error);

  /// The coverage bitmap, kWidth × kHeight bytes, top row first.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  /// The glyphs of `text` at `fontSize` pixels a line, aligned in `box` (screen pixels).
  std::vector<GlyphQuad> layOut(std::string_view text, int fontSize, engine::TextAlignment alignment,
                                const engine::UiRect& box) const;
  /// The width in pixels of one line of `text` at `fontSize` (no wrapping, up to any "\n").
  float lineWidth(std::string_view text, int fontSize) const;

 private:
  struct Glyph {
    glm::vec2 atlasMin, atlasMax;  // pixels in the bitmap
    glm::vec2 offset;              // from the pen to the top-left corner, pixels, y down
    float advance;
  };
  struct Line {
    std::vector<int> chars;  // indices into glyphs_
    float width = 0.0f;      // at bake size
  };

  TextAtlas() = default;
  std::vector<Line> breakLines(std::string_view text, float maxWidth) const;
  int glyphIndex(char32_t codepoint) const;

  std::vector<std::uint8_t> pixels_;
  std::array<Glyph, kCharCount> glyphs_{};
  float ascent_ = 0.0f;  // baseline below the top of a line, bake pixels
};

/// The code points of UTF-8 `text`; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace app
