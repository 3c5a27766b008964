#pragma once
// The view from under bed 3. Only the flag the enemy brain sets and the touch look the end of day
// switches back on exist yet; turning the view toward her comes with the hiding work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class CameraFollowExample;

/// The under-bed camera of bed 3.
class bedEyes3 : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "bedEyes3";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The view is made to face Brekka; set by the enemy brain at an under-bed catch.
  bool lookAtBrekka = false;
  /// The touch look of "BedCam3"; disabled while she is faced, switched on again by the end of day.
  engine::Ref<CameraFollowExample> playerStopscript;
};

}  // namespace brekka
