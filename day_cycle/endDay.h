#pragma once
// The end of day after a catch in the open or a deadly fall. Only what the caught sequences use exists yet.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Reloads the game at day one after a catch or a fall; on the game controller.
class endDay : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "endDay";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The end of day; the caught sequences start it on their own component.
  virtual engine::Sequence EndDay();
};

}  // namespace brekka
