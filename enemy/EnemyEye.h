#pragma once
// Brekka's eye: what she sees of the player. This holds the sight range the day cycle resets;
// the sight test itself comes with the enemy work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The eye point on Brekka's head.
class EnemyEye : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EnemyEye";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  float seeRange = 200.0f;  ///< sight range, compared with the squared distance to the player
};

}  // namespace brekka
