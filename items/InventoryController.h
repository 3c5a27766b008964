#pragma once
// The inventory operations. Only what the caught sequences use exists yet.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Holds, swaps and drops the carried item; on the game controller.
class InventoryController : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "InventoryController";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Drops what the player holds; the fall death calls it.
  virtual void CheckInventory();
};

}  // namespace brekka
