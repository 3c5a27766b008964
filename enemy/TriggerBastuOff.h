#pragma once
// A volume at the sauna heater's switch that deactivates the steam when the player walks in.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On a trigger volume by the sauna; deactivates `bastuSteam` when the player enters.
class TriggerBastuOff : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "TriggerBastuOff";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> bastuSteam;  ///< the sauna's steam

  /// Engine call: an object tagged "Player" deactivates the steam.
  void onTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace brekka
