#pragma once
// Keeps its scene object alive across scene loads.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Marks its own object, when created, to survive every later scene load.
class BetweenScenesValues : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "BetweenScenesValues";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Marks the object to survive scene loads.
  void awake() override;
};

}  // namespace brekka
