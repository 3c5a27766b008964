#pragma once
// The player's crank of the well's winch. Only the flag the fitted handle sets exists yet; the
// crank itself comes with the well's work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the player: turns the well's winch while the crank button is held.
class playerVevar : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerVevar";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool vevInPlace = false;  ///< the winch handle is fitted to the well; set by the pick-up dispatcher
};

}  // namespace brekka
