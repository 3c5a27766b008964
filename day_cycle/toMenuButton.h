#pragma once
// The way on from the end of an escape ending: a button over the whole black screen that the
// ending shows when it does not go to the menu by itself.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
class UiImage;
}  // namespace engine

namespace brekka {

/// A tap that ends on its image calls readyToMainMenu of the ending; on the button's image.
class toMenuButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "toMenuButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> endScene;  ///< carries startEndScene

  /// Engine call: finds the image to press.
  void awake() override;
  /// Engine call, every frame: a tap that ends on the button goes to the menu, once.
  void update() override;

 private:
  engine::Ref<engine::UiImage> image_;
  bool pressed_ = false;
};

}  // namespace brekka
