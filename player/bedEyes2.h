#pragma once
// The view from under bed 2. Only the flag the enemy brain sets exists yet; turning the view toward
// her comes with the hiding work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The under-bed camera of bed 2.
class bedEyes2 : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "bedEyes2";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The view is made to face Brekka; set by the enemy brain at an under-bed catch.
  bool lookAtBrekka = false;
};

}  // namespace brekka
