#pragma once
// The swing volume of a door: a trigger round the leaf, on a child of the door on the layer her
// sight passes, so that it never hides the player from her. It tells the door who comes in.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the door's child "SwingVolume"; its parent carries the door's family member.
class doorSwingVolume : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "doorSwingVolume";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Engine call: passes whoever enters on to the door.
  void onTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace brekka
