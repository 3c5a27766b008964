#pragma once
// Prying a bear trap open: while the player looks at the trap that holds them, the remove button
// shows; holding it fills the bar in 2 s, and a full bar opens the trap and frees the player.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Transform;
class UiImage;
}  // namespace engine

namespace brekka {

/// The aim at a sprung trap and its prying open; on the player.
class seeBearTrap : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "seeBearTrap";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Length of the aim ray, metres.
  static constexpr float kRayLength = 5.0f;
  /// Bar filled per second while the button is held: 2 s from empty to full.
  static constexpr float kFillRate = 0.5f;

  /// Layers the aim ray passes through (bit n: layer n); inverted at start, so it hits all others.
  int layerMask = 256;
  engine::Ref<engine::UiImage> button;     ///< the remove button's image, enabled while a sprung trap is in view
  engine::Ref<engine::UiImage> removeBar;  ///< the progress bar, fill 0 to 1
  /// The bar's frame, shown with the remove button so the bar can be seen (may be unset).
  engine::Ref<engine::SceneObject> trapBar;
  engine::Ref<engine::Transform> SeeRay;   ///< the aim ray's origin, along its forward
  bool destroyTrap = false;  ///< the remove button is held (set by removeBeartrap)
  bool playerTaken = false;  ///< the player is taken: no aiming
  engine::Ref<engine::SceneObject> player;         ///< carries FPSControllerNEW and the character mover
  engine::Ref<engine::SceneObject> joystick;       ///< shown again when the player is freed
  engine::Ref<engine::SceneObject> crawlButton;    ///< shown again when the player is freed
  engine::Ref<engine::SceneObject> allBedButtons;  ///< shown again when the player is freed
  const engine::SoundClip* removeBeartrapSound = nullptr;  ///< the jaws pried open

  /// Engine call, once: inverts layerMask.
  void start() override;
  /// Engine call, every frame: the aim ray and the bar.
  void update() override;

 private:
  void lookAtTrap(engine::SceneObject& trap);
  void lookAway();
  void showButton(bool shown);
  void openTrap(engine::SceneObject& trap);
};

}  // namespace brekka
