#pragma once
// A volume that sends the apparition of Nivella away when the player walks in.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On a trigger volume near the apparition.
class deactivateNivella : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "deactivateNivella";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> nivella;  ///< the apparition, hidden when the player comes

  /// Engine call: the player ("Player") coming in hides `nivella` and removes the volume.
  void onTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace brekka
