#pragma once
// The player's footsteps on the camera. This holds the day flags the day cycle sets; the steps
// themselves come with the player work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Footstep sounds of the player, by surface.
class Footsteps : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Footsteps";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool day2 = false;  ///< the second day is running
  bool day3 = false;  ///< the third day has come
};

}  // namespace brekka
