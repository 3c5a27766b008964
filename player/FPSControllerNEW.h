#pragma once
// The first-person controller. This holds the day flags the day cycle sets; movement and look
// come with the player work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Moves the player by touch: walk, look, jump, fall.
class FPSControllerNEW : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "FPSControllerNEW";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool day2 = false;  ///< the second day is running
  bool day3 = false;  ///< the third day has come
};

}  // namespace brekka
