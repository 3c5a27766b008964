#pragma once
// Crouching and crawling. Only what the caught sequences use exists yet.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Crouches and crawls the player; on the crouch button holder.
class playerCrawl : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerCrawl";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool PlayerHukarSig = false;  ///< the player is crouched

  /// Stands the player up; the fall death calls it.
  virtual void standUp();
};

}  // namespace brekka
