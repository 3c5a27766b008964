#pragma once
// The car's loose bumper: walked into, it falls off the car and is gone 30 s later.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the bumper, a kinematic body with a trigger volume round it, a child of the car.
class carbumberTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "carbumberTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds from the fall to the bumper's removal.
  static constexpr double kLifeSeconds = 30.0;

  /// Engine call: the player walking in lets the bumper fall, once.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Removes the fallen bumper after kLifeSeconds.
  engine::Sequence destroy();

 private:
  bool fallen_ = false;
};

}  // namespace brekka
