#pragma once
// The views from under the three beds, one implementation with a row per bed: `bedEyes` (bed
// 1), `bedEyes2`, `bedEyes3`, on the beds' cameras. When she finds the player under the bed the
// view is turned to her and the player's own looking is taken away.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class CameraFollowExample;

/// The registered names of the three under-bed cameras, by bed.
inline constexpr std::array<std::string_view, 3> kBedEyesNames{"bedEyes", "bedEyes2", "bedEyes3"};
/// The names of the three under-bed camera objects, by bed.
inline constexpr std::array<std::string_view, 3> kBedCamNames{"BedCam1", "BedCam2", "BedCam3"};

/// The under-bed camera of bed `Bed` (1..3).
template <int Bed>
class BedEyes : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = kBedEyesNames[Bed - 1];
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The view is made to face Brekka; set by the enemy brain at an under-bed catch.
  bool lookAtBrekka = false;
  engine::Ref<engine::Transform> brekka;  ///< where she is
  float speed = 2.0f;  ///< how fast the view turns to her, radians per second
  /// The bed's camera object, looked up by its name at start.
  engine::Ref<engine::SceneObject> playerStop;
  /// The touch look on playerStop; disabled while she is faced, switched on again by the end of day.
  engine::Ref<CameraFollowExample> playerStopscript;

  /// Engine call, once: the camera's starting angle and the look-up of the bed's camera.
  void start() override;
  /// Engine call, every frame: turns the view to her while lookAtBrekka.
  void update() override;
};

extern template class BedEyes<1>;
extern template class BedEyes<2>;
extern template class BedEyes<3>;

using bedEyes = BedEyes<1>;
using bedEyes2 = BedEyes<2>;
using bedEyes3 = BedEyes<3>;

}  // namespace brekka
