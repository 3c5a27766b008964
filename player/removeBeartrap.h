#pragma once
// The remove button of a bear trap: a finger resting on it pries the trap open (seeBearTrap
// fills the bar); lifted, the bar drains at 1 a second.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace brekka {

class seeBearTrap;

/// The button held to pry a trap open; on the remove button's image ("TrapButton").
class removeBeartrap : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "removeBeartrap";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Bar drained per second while the button is not held.
  static constexpr float kDrainRate = 1.0f;

  int layerMask = 256;                     ///< kept for the scene; the aim is seeBearTrap's
  engine::Ref<engine::UiImage> removeBar;  ///< the progress bar, fill 0 to 1
  bool PressButton = false;                ///< a finger rests on the button
  engine::Ref<engine::SceneObject> rayHolder;  ///< carries seeBearTrap
  bool seeTrap = false;      ///< a sprung trap is in view (set by seeBearTrap)
  bool playerTaken = false;  ///< the player is taken: the button does nothing

  /// Engine call, every frame: the touches on the button and the draining bar.
  void update() override;

 private:
  seeBearTrap* aim() const;
  void pressedBy(const engine::UiImage& image);
};

}  // namespace brekka
