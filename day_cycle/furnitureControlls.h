#pragma once
// Restores the furniture knocked over during a day. Only the sequence the enemy brain starts exists
// yet; the restore comes with the day-reset work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Puts the movable furniture back; on the game controller.
class furnitureControlls : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "furnitureControlls";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Puts knocked-over furniture back; the enemy brain starts it on this component 15 s after
  /// she searched at a noise.
  virtual engine::Sequence cleanUp();
};

}  // namespace brekka
