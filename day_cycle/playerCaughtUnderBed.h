#pragma once
// The under-bed end of day. Only the sequence the enemy brain starts exists yet; its steps come
// with the end-of-day work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Ends the day after a catch under a bed; on the game controller.
class playerCaughtUnderBed : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerCaughtUnderBed";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The under-bed end of day; the enemy brain starts it on this component when she finds the
  /// player under a bed.
  virtual engine::Sequence EndDayUnderBed();
};

}  // namespace brekka
