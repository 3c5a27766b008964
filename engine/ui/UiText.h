#pragma once
// A screen-space text: a string drawn in a font size and colour, aligned in an anchored box.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/NamedEnumCodec.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Where the text sits in its box: vertical position, then horizontal.
enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

/// The names scene files use for alignments.
struct TextAlignmentNames {
  static constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> kNames{{
      {"upperLeft", TextAlignment::UpperLeft},
      {"upperCenter", TextAlignment::UpperCenter},
      {"upperRight", TextAlignment::UpperRight},
      {"middleLeft", TextAlignment::MiddleLeft},
      {"middleCenter", TextAlignment::MiddleCenter},
      {"middleRight", TextAlignment::MiddleRight},
      {"lowerLeft", TextAlignment::LowerLeft},
      {"lowerCenter", TextAlignment::LowerCenter},
      {"lowerRight", TextAlignment::LowerRight},
  }};
};
template <>
struct FieldCodec<TextAlignment> : NamedEnumCodec<TextAlignment, TextAlignmentNames> {};

/// A text on the screen, drawn by the app while enabled and on an active object. Needs a
/// UiSystem in the engine for its screen size.
class UiText : public Component {
 public:
  static constexpr std::string_view kTypeName = "UiText";
  std::string_view typeName() const override { return kTypeName; }

  /// The words shown; "\n" breaks a line.
  std::string text;
  /// Height of a line of text, pixels; positive.
  int fontSize = 14;
  /// Colour and opacity, each 0..1.
  Color color{0.0f, 0.0f, 0.0f, 1.0f};
  /// Where the text sits in its box.
  TextAlignment alignment = TextAlignment::UpperLeft;
  /// The box it is laid out in; see AnchoredRect.h.
  AnchoredRect rect;

  /// Its box on the current screen, pixels from the bottom-left corner.
  UiRect screenRect() const;
};

}  // namespace engine
