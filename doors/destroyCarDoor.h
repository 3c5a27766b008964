#pragma once
// The car's broken door, once the open button has pulled it off: it lies 20 s, then is gone.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the broken car door; openDoors sets destroyBrokenCardorr as it pulls the door off.
class destroyCarDoor : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "destroyCarDoor";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  float brokenCardoorTimer = 20.0f;   ///< seconds left before the door is removed
  bool destroyBrokenCardorr = false;  ///< the door was pulled off: the timer runs

  /// Engine call, every frame: counts the timer down and removes the door at 0.
  void update() override;
};

}  // namespace brekka
