#pragma once
// The fall-start trigger: where a deadly fall can begin, it arms the controller's fall timer and
// swaps the background ambience.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// A trigger volume that acts when an object tagged "Player" enters. References are required;
/// an unset one is named once in the log at start and what needs it is skipped.
class stratFallTimer : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "stratFallTimer";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::SceneObject* player = nullptr;  ///< the player's object, carrying FPSControllerNEW
  engine::SceneObject* Sound1 = nullptr;  ///< carries the backgroundSound that fades out
  engine::SceneObject* Sound2 = nullptr;  ///< carries the backgroundSound that fades in

  /// Engine call, once: names unset references in the log.
  void start() override;
  /// Physics call: arms the fall timer and starts both fades when the player enters.
  void onTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace brekka
