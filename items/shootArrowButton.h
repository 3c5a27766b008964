#pragma once
// The crossbow's fire button: a touch beginning on its image (every touch of the frame counts)
// sets `shooting` on the ShootArrow of shootHolder, which fires in its next update.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace brekka {

/// On the fire button's image; shown and hidden by pickUp (loading) and ShootArrow (firing).
class shootArrowButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "shootArrowButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> shootHolder;  ///< carries ShootArrow

  /// Engine call, once awake: takes the image on this object (a log line when there is none).
  void awake() override;
  /// Engine call, every frame: a touch beginning on the image asks for a shot.
  void update() override;

 private:
  engine::Ref<engine::UiImage> button_;
};

}  // namespace brekka
