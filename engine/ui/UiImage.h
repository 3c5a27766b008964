#pragma once
// A screen-space image: an anchored rectangle in a colour, showing a texture or a picture,
// filled part-way for bars, hit by touches and faded by alpha cross-fades.
//
// Cross-fades move the colour's own alpha (color.w) from where it is to a target over a
// duration, in scaled game time or in unscaled real time. The UiSystem advances them in the late
// pass; the frame in which a fade starts counts toward it, so a fade of d seconds has finished
// before a wait of d seconds started at the same moment resumes. A new fade replaces a running
// one and starts from the alpha the old one reached; a duration of 0 sets the alpha at once.
// Code that sets color.w itself while a fade runs wins: the fade stops where it was overridden.
// A fade holds while the image's object is inactive and goes on when it is active again; the
// image's enabled switch (drawn or not) does not stop it.

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/AssetOfKind.h"
#include "engine/ui/NamedEnumCodec.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiSystem;
struct Time;

/// Which edge a partly filled image grows from.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// The names scene files use for fill directions.
struct FillDirectionNames {
  static constexpr std::array<std::pair<std::string_view, FillDirection>, 4> kNames{{
      {"leftToRight", FillDirection::LeftToRight},
      {"rightToLeft", FillDirection::RightToLeft},
      {"bottomToTop", FillDirection::BottomToTop},
      {"topToBottom", FillDirection::TopToBottom},
  }};
};
template <>
struct FieldCodec<FillDirection> : NamedEnumCodec<FillDirection, FillDirectionNames> {};

/// An image on the screen; needs a UiSystem in the engine for its screen size and fades.
/// Disabled, or on an inactive object, it is not drawn and no touch hits it.
class UiImage : public Component {
 public:
  static constexpr std::string_view kTypeName = "UiImage";

  UiImage() = default;
  ~UiImage() override;
  std::string_view typeName() const override { return kTypeName; }

  /// Where it sits; see AnchoredRect.h.
  AnchoredRect rect;
  /// Tint and opacity, each 0..1; the picture is multiplied by it.
  Color color{1.0f};
  /// A texture to show stretched over the rectangle; or
  AssetOfKind<"texture"> texture;
  /// a picture to show instead. With neither, the rectangle is plain colour.
  AssetOfKind<"picture"> sprite;
  /// How much of the image shows, 0..1 (values outside count as the nearest end); for bars.
  float fillAmount = 1.0f;
  /// The edge the filled part grows from.
  FillDirection fillDirection = FillDirection::LeftToRight;

  /// What it shows: the picture if set, else the texture, else nullptr (plain colour).
  const Asset* graphic() const { return sprite ? sprite.asset : texture.asset; }
  /// Its rectangle on the current screen, pixels from the bottom-left corner.
  UiRect screenRect() const;
  /// The part of screenRect that shows at the current fill amount.
  UiRect filledRect() const;
  /// True when the image is enabled, its object active, and `screenPoint` (pixels, origin at
  /// the bottom-left) lies on its rectangle (the edge included; fill does not matter).
  bool hitTest(glm::vec2 screenPoint) const;

  /// The colour's alpha, 0..1.
  float alpha() const { return color.w; }
  /// Fades the alpha to `alpha` (0..1, clamped with a log line) over `duration` seconds of
  /// scaled time, or of real time when `ignoreTimeScale`; replaces a running fade.
  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  /// True while a cross-fade runs (or holds on an inactive object).
  bool fading() const { return fade_.has_value(); }

  /// UiSystem use, in the late pass: advances the fade by this frame; false once it is over.
  bool advanceFade(const Time& time);

 private:
  struct Fade {
    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;
    double elapsed = 0.0;  ///< seconds; a sum of many frames, so kept in double
    bool unscaled = false;
    float written = 0.0f;  ///< the alpha the fade last set, to notice code that changes it
  };

  Screen screen() const;
  UiSystem* ui() const;

  std::optional<Fade> fade_;
  UiSystem* fadeList_ = nullptr;  // the system whose late pass holds this image
  mutable bool reportedNoUi_ = false;
};

}  // namespace engine
