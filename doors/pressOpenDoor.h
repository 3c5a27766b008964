#pragma once
// The open button itself: a touch that ends on its image is a press for the door dispatcher.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace brekka {

/// On the open button's image; each touch that ends on it sets openTheDoor and clears playSound
/// on the openDoors of doorScriptHolder.
class pressOpenDoor : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "pressOpenDoor";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> doorScriptHolder;  ///< carries openDoors

  /// Engine call, once awake: takes the image on this object (a log line when there is none).
  void awake() override;
  /// Engine call, every frame: the touches that ended on the image.
  void update() override;

 private:
  void press() const;

  engine::Ref<engine::UiImage> button_;
};

}  // namespace brekka
