#pragma once
// Where a UI element sits on the screen, as anchors that follow the screen's size.
//
// Each corner of the element is a point anchored to the screen plus a pixel offset: the
// lower-left corner is at anchorMin × screen size + offsetMin, the upper-right at anchorMax ×
// screen size + offsetMax. Anchors are fractions of the screen (0..1, origin at the bottom-left).
// - A fixed-size element pinned to a spot: anchorMin == anchorMax (the spot), offsets give the
//   size around it; anchors (1, 0) with offsets (-220, 20) and (-20, 220) make a 200-pixel
//   button 20 pixels from the lower-right corner at any screen size.
// - An element that scales with the screen: anchors span it, offsets 0; anchors (0, 0) and
//   (1, 1) fill the screen.
// Offsets are screen pixels and do not scale. In scene files the field is an object with any of
// the four keys: {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}.

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// A rectangle anchored to the screen; by default 100 × 100 pixels in the middle.
struct AnchoredRect {
  glm::vec2 anchorMin{0.5f, 0.5f};  ///< lower-left anchor, fractions of the screen 0..1
  glm::vec2 anchorMax{0.5f, 0.5f};  ///< upper-right anchor, fractions of the screen 0..1
  glm::vec2 offsetMin{-50.0f, -50.0f};  ///< lower-left corner from its anchor, pixels
  glm::vec2 offsetMax{50.0f, 50.0f};    ///< upper-right corner from its anchor, pixels

  /// The rectangle in pixels on a screen of this size.
  UiRect layOut(const Screen& screen) const;
  /// "" when sound (anchors in 0..1, min no greater than max), else what a scene file must give
  /// instead, for the component checks.
  std::string problem() const;
  bool operator==(const AnchoredRect&) const = default;
};

/// Scene files give an anchored rectangle as an object of its four corners' anchors and offsets.
template <>
struct FieldCodec<AnchoredRect> {
  static std::string expected();
  static void read(AnchoredRect& out, const Json& v, SceneReader& r, const std::string& path);
  static Json write(const AnchoredRect& v, SceneWriter& w);
};

}  // namespace engine
