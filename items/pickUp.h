#pragma once
// The pick-up dispatcher. Only what the caught sequences use exists yet.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Picks up and uses the item the player aims at; on the see holder.
class pickUp : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "pickUp";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool playerTaken = false;  ///< the player is caught or dead: no more items; set by the caught sequences
  bool playerInPrison = false;  ///< the player is shut in the prison cell; set by the prison camera
  bool dropObject = false;  ///< put the held item down; set by the drop button and the under-bed end of day
};

}  // namespace brekka
