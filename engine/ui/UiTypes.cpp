/*
 * Describes the UI components to the scene loader: the fields a file can set, the values it is
 * refused for and the block name of each component. Each registration ends in a check that looks
 * at the component's fields and reports bad ones through FieldChecks. The checks can be stricter
 * than the running code, which clamps a fill amount outside 0..1. registerUiTypes is a friend of
 * UiDropdown, which lets it name the private value_.
 */
#include "engine/ui/UiTypes.h"

#include <algorithm>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

// NaN fails both comparisons and so counts as out of range.
bool inUnitRange(float value) { return value >= 0.0f && value <= 1.0f; }

void checkColor(const Color& color, FieldChecks& checks) {
  if (!inUnitRange(color.x) || !inUnitRange(color.y) || !inUnitRange(color.z) || !inUnitRange(color.w)) {
    checks.fail("color", "a colour [r, g, b, a] with numbers from 0 to 1");
  }
}

// An empty string from problem() means there is nothing to report; other text becomes the failure
// message.
void checkRect(const AnchoredRect& rect, FieldChecks& checks) {
  if (std::string problem = rect.problem(); !problem.empty()) checks.fail("rect", problem);
}

void checkImage(const UiImage& image, FieldChecks& checks) {
  checkRect(image.rect, checks);
  checkColor(image.color, checks);
  if (!inUnitRange(image.fillAmount)) checks.fail("fillAmount", "a number from 0 to 1");
  // With both set, graphic() would return the sprite and the texture would not show.
  if (image.texture && image.sprite) checks.fail("sprite", "either a texture or a sprite, not both");
}

void checkText(const UiText& text, FieldChecks& checks) {
  checkRect(text.rect, checks);
  checkColor(text.color, checks);
  if (text.fontSize <= 0) checks.fail("fontSize", "a positive size in pixels");
}

}  // namespace

void registerUiTypes(ComponentRegistry& registry) {
  registry.add<UiImage>()
      .field("rect", &UiImage::rect)
      .field("color", &UiImage::color)
      .field("texture", &UiImage::texture)
      .field("sprite", &UiImage::sprite)
      .field("fillAmount", &UiImage::fillAmount)
      .field("fillDirection", &UiImage::fillDirection)
      .check(checkImage);
  registry.add<UiText>()
      .field("text", &UiText::text)
      .field("fontSize", &UiText::fontSize)
      .field("color", &UiText::color)
      .field("alignment", &UiText::alignment)
      .field("rect", &UiText::rect)
      .check(checkText);
  // The value is read straight into the member: a file sets the start, it chooses nothing.
  registry.add<UiDropdown>()
      .field("options", &UiDropdown::options)
      .field("value", &UiDropdown::value_)
      .field("rect", &UiDropdown::rect)
      .field("captionText", &UiDropdown::captionText)
      .check([](const UiDropdown& d, FieldChecks& checks) {
        checkRect(d.rect, checks);
        // Three options give last 2, so 0 to 2 pass; no options give -1, raised to 0 below so that
        // the default value 0 is accepted. The cast comes before the subtraction because size() is
        // unsigned.
        int last = static_cast<int>(d.options.size()) - 1;
        if (d.value_ < 0 || d.value_ > std::max(last, 0)) {
          checks.fail("value", "the index of an option, 0 to " + std::to_string(std::max(last, 0)));
        }
      });
  registry.addBlock({"image", false, {{"image", std::string(UiImage::kTypeName)}}});
  registry.addBlock({"text", false, {{"text", std::string(UiText::kTypeName)}}});
  registry.addBlock({"dropdown", false, {{"dropdown", std::string(UiDropdown::kTypeName)}}});
}

}  // namespace engine
