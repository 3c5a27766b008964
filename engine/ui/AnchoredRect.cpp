/*
 * Turns anchors and offsets into a pixel rectangle, checks them, and converts them to and from
 * scene-file JSON. Reading checks only the JSON's shape; the ranges are left to problem(), which
 * has to be called separately.
 */
#include "engine/ui/AnchoredRect.h"

namespace engine {
namespace {

// Both ends count as inside; a NaN fails the comparisons and so is out of range.
bool inUnitRange(glm::vec2 v) { return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f; }

}  // namespace

// On a 1280 x 720 screen, anchors (1, 0) with offsets (-220, 20) and (-20, 220) give corners
// (1060, 20) and (1260, 220), so the result is x 1060, y 20, 200 wide and 200 high.
UiRect AnchoredRect::layOut(const Screen& screen) const {
  glm::vec2 low = anchorMin * screen.size() + offsetMin;
  glm::vec2 high = anchorMax * screen.size() + offsetMax;
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::string AnchoredRect::problem() const {
  if (!inUnitRange(anchorMin)) return "anchorMin with both numbers from 0 to 1";
  if (!inUnitRange(anchorMax)) return "anchorMax with both numbers from 0 to 1";
  if (anchorMin.x > anchorMax.x || anchorMin.y > anchorMax.y) {
    return "anchorMin no greater than anchorMax on either axis";
  }
  // With the anchors together on an axis, the offsets alone give the size: it must not be
  // negative on any screen.
  bool negativeX = anchorMin.x == anchorMax.x && offsetMin.x > offsetMax.x;
  // Exact equality is meant here: once the anchors differ, the size also depends on the screen,
  // and this test doesn't apply.
  bool negativeY = anchorMin.y == anchorMax.y && offsetMin.y > offsetMax.y;
  if (negativeX || negativeY) return "offsetMin no greater than offsetMax where the anchors meet";
  return "";
}

std::string FieldCodec<AnchoredRect>::expected() {
  return "a rectangle {\"anchorMin\", \"anchorMax\", \"offsetMin\", \"offsetMax\"} of 2 numbers each";
}

void FieldCodec<AnchoredRect>::read(AnchoredRect& out, const Json& v, SceneReader& r,
                                    const std::string& path) {
  if (!v.is_object()) {
    r.error(path, "expected " + expected());
    return;
  }
  // A key that is absent leaves its member as it was in `out`, and an unknown key is reported
  // without stopping the others from being read.
  for (const auto& [key, value] : v.items()) {
    std::string at = path + "." + key;
    if (key == "anchorMin") FieldCodec<glm::vec2>::read(out.anchorMin, value, r, at);
    else if (key == "anchorMax") FieldCodec<glm::vec2>::read(out.anchorMax, value, r, at);
    else if (key == "offsetMin") FieldCodec<glm::vec2>::read(out.offsetMin, value, r, at);
    else if (key == "offsetMax") FieldCodec<glm::vec2>::read(out.offsetMax, value, r, at);
    else r.error(at, "unknown key \"" + key + "\" of a rectangle (anchorMin, anchorMax, offsetMin, offsetMax)");
  }
}

Json FieldCodec<AnchoredRect>::write(const AnchoredRect& v, SceneWriter& w) {
  return Json{{"anchorMin", FieldCodec<glm::vec2>::write(v.anchorMin, w)},
              {"anchorMax", FieldCodec<glm::vec2>::write(v.anchorMax, w)},
              {"offsetMin", FieldCodec<glm::vec2>::write(v.offsetMin, w)},
              {"offsetMax", FieldCodec<glm::vec2>::write(v.offsetMax, w)}};
}

}  // namespace engine
