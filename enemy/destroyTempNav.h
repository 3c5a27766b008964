#pragma once
// A noise marker that removes itself: carried by the marker template where the scene wants
// noises to be forgotten after a while.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Destroys its own object 5 s after it starts (on a copy of "TempNavObjects").
class destroyTempNav : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "destroyTempNav";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds of scaled time a marker lasts.
  static constexpr double kLifetime = 5.0;

  /// Engine call, once: starts the countdown.
  void start() override;

 private:
  engine::Sequence destroyLater();
};

}  // namespace brekka
