/*
 * Exposes the stick's rectangle, axis names and knob as scene fields, and turns a problem with the
 * rectangle into a failure on its field.
 */
#include "engine/input/InputTypes.h"

#include <string>

#include "engine/input/TouchStick.h"
#include "engine/ui/UiImage.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void registerInputTypes(ComponentRegistry& registry) {
  // The two callbacks are not fields, so code has to set them on the component.
  registry.add<TouchStick>()
      .field("rect", &TouchStick::rect)
      .field("horizontalAxis", &TouchStick::horizontalAxis)
      .field("verticalAxis", &TouchStick::verticalAxis)
      .field("knob", &TouchStick::knob).optional()
      .check([](const TouchStick& stick, FieldChecks& checks) {
        if (std::string problem = stick.rect.problem(); !problem.empty()) checks.fail("rect", problem);
      });
  registry.addBlock({"stick", false, {{"stick", std::string(TouchStick::kTypeName)}}});
}

}  // namespace engine
