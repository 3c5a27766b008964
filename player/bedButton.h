#pragma once
// The hide buttons of the three beds, one implementation with a row per bed: `bedButton` (bed
// 1), `bedButton2`, `bedButton3`. Only the hiding flag the end of day clears exists yet; hiding
// under a bed comes with the hiding work.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The registered names of the three hide buttons, by bed.
inline constexpr std::array<std::string_view, 3> kBedButtonNames{"bedButton", "bedButton2", "bedButton3"};

/// The on-screen button that hides the player under bed `Bed` (1..3) and back out.
template <int Bed>
class BedButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = kBedButtonNames[Bed - 1];
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry) {
    registry.add<BedButton>().field("PlayerHiding", &BedButton::PlayerHiding);
  }

  /// The player hides under this bed; cleared by the under-bed end of day.
  bool PlayerHiding = false;
};

using bedButton = BedButton<1>;
using bedButton2 = BedButton<2>;
using bedButton3 = BedButton<3>;

}  // namespace brekka
