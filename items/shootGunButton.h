#pragma once
// The shotgun's on-screen fire button: a touch beginning on its image fires at once.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace brekka {

/// On the fire button's image: a touch of the frame that begins on it sets `shooting` on the
/// shootGun of shootHolder, which fires in its next update.
class shootGunButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "shootGunButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> shootHolder;  ///< carries shootGun

  /// Engine call, once awake: takes the image on this object (a log line when there is none).
  void awake() override;
  /// Engine call, every frame: a touch beginning on the shown image asks for a shot.
  void update() override;

 private:
  engine::Ref<engine::UiImage> button_;
};

}  // namespace brekka
