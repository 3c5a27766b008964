#pragma once
// The landing-sound trigger: sounds once when the player lands in it.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// A trigger volume that plays the sound bank's second landing sound when an object tagged
/// "Player" enters, then switches its own object off.
class playerLandBR : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerLandBR";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> soundHolder;  ///< carries soundEffects (required)

  /// Physics call: the sound, once, when the player enters.
  void onTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace brekka
