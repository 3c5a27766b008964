#pragma once
// The hide button of bed 2. Only the hiding flag the end of day clears exists yet; hiding under the
// bed comes with the hiding work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The on-screen button that hides the player under bed 2 and back out.
class bedButton2 : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "bedButton2";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The player hides under this bed; cleared by the under-bed end of day.
  bool PlayerHiding = false;
};

}  // namespace brekka
