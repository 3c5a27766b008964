#pragma once
// The buttons of the in-game options menu: the options button that opens it and stops time,
// the close button that resumes, and the way back to the main menu.
//
// The menu hides the on-screen controls while it is open; closing it shows again only those
// that were shown when it opened, so a player hiding under a bed does not get the stick back.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace brekka {

/// What the in-game menu buttons share: their image, the click of soundHolder's backgroundSound
/// and the look sensitivity stored on the way out.
class OptionMenuButton : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> soundHolder;  ///< carries backgroundSound, whose click plays

  /// Finds the image to press.
  void awake() override;
  /// Runs act() for each tap that ends on the button.
  void update() override;

 protected:
  virtual void act() = 0;
  /// Plays the click.
  void click();
  /// Writes the shared look sensitivity to "slideData".
  void storeSensitivity();

 private:
  engine::Ref<engine::UiImage> image_;
};

/// Opens the options menu: time stops, the controls hide, an interstitial chance.
class clickOptionButtonIG : public OptionMenuButton {
 public:
  static constexpr std::string_view kTypeName = "clickOptionButtonIG";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> optionMenu;    ///< the menu shown
  engine::Ref<engine::SceneObject> optionButton;  ///< hidden while it is open: the options button
  engine::Ref<engine::SceneObject> joystick;      ///< hidden: the movement stick
  engine::Ref<engine::SceneObject> crouchButton;  ///< hidden: the crouch button's parent
  engine::Ref<engine::SceneObject> bedButtons;    ///< hidden: the hiding places' buttons

  /// Shows again the controls that were shown when the menu opened.
  void restoreControls();

 protected:
  void act() override;

 private:
  std::array<engine::Ref<engine::SceneObject>*, 4> covered();
  std::array<bool, 4> shown_{};
};

/// Closes the options menu: normal time, the controls back, the sensitivity stored.
class closeOptionMenuIG : public OptionMenuButton {
 public:
  static constexpr std::string_view kTypeName = "closeOptionMenuIG";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> optionMenu;   ///< the menu hidden
  engine::Ref<engine::SceneObject> openButton;   ///< carries the clickOptionButtonIG that opened it

 protected:
  void act() override;
};

/// Leaves the game for the main menu, once: the sensitivity stored, then FetchAds.toMainMenu.
class BackToMenu : public OptionMenuButton {
 public:
  static constexpr std::string_view kTypeName = "BackToMenu";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> gameController;  ///< carries FetchAds
  bool buttonClicked = false;                       ///< set by the first press

 protected:
  void act() override;
};

}  // namespace brekka
