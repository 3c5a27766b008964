#pragma once
// The way back to the menu from the game scene: the end of every game-over scene and the in-game
// back-to-menu button call toMainMenu, which darkens the screen and loads "Menu" in the background.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace brekka {

/// Leaves the game scene for the menu; on the game controller.
class FetchAds : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "FetchAds";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The scene the game goes back to.
  static constexpr std::string_view kMenuScene = "Menu";

  engine::Ref<engine::SceneObject> blackScreen;  ///< full-screen black image, shown on the way out
  engine::Ref<engine::SceneObject> optionMenu;   ///< the options menu, hidden on the way out
  engine::Ref<engine::SceneObject> brekka;       ///< the enemy, hidden on the way out

  /// Normal time, the black screen shown, the options menu and Brekka hidden, then readyToMainMenu.
  void toMainMenu();
  /// Normal time and the menu scene loaded in the background.
  void readyToMainMenu();
};

}  // namespace brekka
