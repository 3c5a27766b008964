#pragma once
// The player pushing loose things: whatever free body the player's capsule walks into is shoved
// along the way the player goes. Stepping down onto it (a move more than 0.3 downward) pushes
// nothing, so standing on a box does not drive it into the floor.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the player, beside its character mover.
class pushRigidbody : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "pushRigidbody";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The lowest vertical part of the move direction that still pushes.
  static constexpr float kLowestPush = -0.3f;

  float pushPower = 2.0f;  ///< metres a second a pushed body gets along the move

  /// Engine call, every physics step: pushes the bodies the last move touched.
  void fixedUpdate() override;
};

}  // namespace brekka
