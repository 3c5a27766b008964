#pragma once
// The bear trap that holds the player. Only what the caught sequences use exists yet.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Holds the player in a bear trap and frees them; on the game controller.
class playerInBeartrap : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerInBeartrap";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The player is struck by Brekka; the catch calls it.
  virtual void playerHit();
  /// The player is stuck for good; the fall death calls it.
  virtual void playerStuck();
};

}  // namespace brekka
