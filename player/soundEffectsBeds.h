#pragma once
// The sounds of one bed. Only the operation the enemy brain calls exists yet; its sound comes with
// the hiding work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The sound holder of one bed.
class soundEffectsBeds : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "soundEffectsBeds";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The caught sound of this bed; called by the enemy brain once per under-bed catch.
  virtual void playerCaught();
};

}  // namespace brekka
