#pragma once
// The fall-start trigger: where a deadly fall can begin, it arms the controller's fall timer and
// swaps the background ambience.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// A trigger volume that acts when an object tagged "Player" enters; what needs an unset
/// reference is skipped.
class stratFallTimer : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "stratFallTimer";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> player;  ///< the player's object, carrying FPSControllerNEW
  engine::Ref<engine::SceneObject> Sound1;  ///< carries the backgroundSound that fades out
  engine::Ref<engine::SceneObject> Sound2;  ///< carries the backgroundSound that fades in

  /// Engine call, once: names unset references in the log.
  /// Physics call: arms the fall timer and starts both fades when the player enters.
  void onTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace brekka
