#pragma once
// The open button'\''s door dispatcher. Only what the caught sequences use exists yet.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Opens the door, drawer or cabinet the player aims at; on the door opener.
class openDoors : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "openDoors";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool playerTaken = false;  ///< the player is caught or dead: no more doors; set by the caught sequences
};

}  // namespace brekka
