#pragma once
// The guillotine's blade volume. Only the flag the laid melon sets exists yet; the cut itself
// comes with the house traps.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Under the guillotine's blade: cuts what lies there when the blade comes down.
class giljotinTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "giljotinTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool meloninPlace = false;  ///< the melon lies under the blade; set by the pick-up dispatcher
};

}  // namespace brekka
