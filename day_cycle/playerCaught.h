#pragma once
// The caught sequences; only the fall death's sequence exists yet, its steps come with the caught-sequence work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Turns the view to Brekka and ends the day after a catch or a deadly fall; on the player.
class playerCaught : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerCaught";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The death after a deadly fall; the first-person controller starts it on this component.
  virtual engine::Sequence fallingDead();
};

}  // namespace brekka
