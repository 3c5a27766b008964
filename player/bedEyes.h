#pragma once
// The views from under the three beds, one implementation with a row per bed: `bedEyes` (bed
// 1), `bedEyes2`, `bedEyes3`. Only the flag the enemy brain sets and the touch look the end of
// day switches back on exist yet; turning the view toward her comes with the hiding work.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class CameraFollowExample;

/// The registered names of the three under-bed cameras, by bed.
inline constexpr std::array<std::string_view, 3> kBedEyesNames{"bedEyes", "bedEyes2", "bedEyes3"};

/// The under-bed camera of bed `Bed` (1..3).
template <int Bed>
class BedEyes : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = kBedEyesNames[Bed - 1];
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry) {
    registry.add<BedEyes>()
        .field("lookAtBrekka", &BedEyes::lookAtBrekka)
        .field("playerStopscript", &BedEyes::playerStopscript);
  }

  /// The view is made to face Brekka; set by the enemy brain at an under-bed catch.
  bool lookAtBrekka = false;
  /// The touch look of the bed's camera; disabled while she is faced, switched on again by the
  /// end of day.
  engine::Ref<CameraFollowExample> playerStopscript;
};

using bedEyes = BedEyes<1>;
using bedEyes2 = BedEyes<2>;
using bedEyes3 = BedEyes<3>;

}  // namespace brekka
