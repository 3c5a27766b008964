#pragma once
// The buttons of the menu scene, each a small component on its on-screen image: the play and
// start buttons, options, help, more games, the maker's page, privacy and quit. The touch styles
// are in MenuButton.h; each button's action is the list of panels it shows and hides.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "front_end/MenuButton.h"

namespace brekka {

/// Play: shows the new-game panel, hides the main buttons and the background.
class ClickPlayButton : public PressReleaseButton {
 public:
  static constexpr std::string_view kTypeName = "ClickPlayButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> LoadingScreen;     ///< shown
  engine::Ref<engine::SceneObject> Optionbackground;  ///< shown: the panel that leads on to the game
  engine::Ref<engine::SceneObject> allButtons;        ///< hidden
  engine::Ref<engine::SceneObject> background;        ///< hidden

 protected:
  void act() override;
};

/// Start: loads the game scene "Scene" behind the loading screen.
class ClickContinueButton : public TapButton {
 public:
  static constexpr std::string_view kTypeName = "ClickContinueButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> LoadingScreen;  ///< shown while the game scene loads
  engine::Ref<engine::SceneObject> button;         ///< hidden, so it cannot start twice

 protected:
  void act() override;
};

/// Back from the new-game panel to the main menu.
class ClickBackButton : public TapButton {
 public:
  static constexpr std::string_view kTypeName = "ClickBackButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> difficultyMenu;  ///< hidden: the new-game panel
  engine::Ref<engine::SceneObject> Menu;            ///< shown: the main menu

 protected:
  void act() override;
};

/// Options: shows the options panel over the main buttons.
class ClickOptionButton : public PressReleaseButton {
 public:
  static constexpr std::string_view kTypeName = "ClickOptionButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> OptionsMenu;  ///< shown
  engine::Ref<engine::SceneObject> MenuButtons;  ///< hidden
  engine::Ref<engine::SceneObject> noAdsButton;  ///< shown while "ADSon" is 0; optional

 protected:
  void act() override;
};

/// Closes the options panel (a touch that begins on it).
class ClickCloseButton : public TapButton {
 public:
  static constexpr std::string_view kTypeName = "ClickCloseButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> OptionsMenu;  ///< hidden
  engine::Ref<engine::SceneObject> MenuButtons;  ///< shown

 protected:
  bool onTouchBegin() const override { return true; }
  void act() override;
};

/// What the two help buttons share: the help panel and the buttons it takes the place of.
class HelpMenuSwitch : public TapButton {
 public:
  engine::Ref<engine::SceneObject> HelpMenu;    ///< the help panel
  engine::Ref<engine::SceneObject> playButton;  ///< hidden while the panel shows
  engine::Ref<engine::SceneObject> quitButton;  ///< hidden while the panel shows
  engine::Ref<engine::SceneObject> helpButton;  ///< hidden while the panel shows

 protected:
  /// Click; shows the panel (`help`) or the three buttons.
  void showHelp(bool help);
  /// Registers the shared fields for the derived type T.
  template <typename T>
  static void addHelpSwitch(engine::ComponentRegistry& registry);
};

/// Help: the help panel in place of the play, quit and help buttons.
class pressHelpButton : public HelpMenuSwitch {
 public:
  static constexpr std::string_view kTypeName = "pressHelpButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

 protected:
  void act() override { showHelp(true); }
};

/// Back from the help panel to the main buttons.
class pressBackButtonHelpmenu : public HelpMenuSwitch {
 public:
  static constexpr std::string_view kTypeName = "pressBackButtonHelpmenu";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

 protected:
  void act() override { showHelp(false); }
};

/// Opens an address setting through the device's address opener (http and https only).
class AddressButton {
 public:
  std::string link;  ///< the address opened

 protected:
  /// Opens `link`; a refused or empty address leaves a log line and nothing opens.
  void openLink(const engine::Component& button) const;
};

/// More games: opens the maker's page of games.
class ClickMoregamesButton : public PressReleaseButton, public AddressButton {
 public:
  static constexpr std::string_view kTypeName = "ClickMoregamesButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

 protected:
  void act() override;
};

/// The maker's information page.
class clickMoreInfo : public TapButton, public AddressButton {
 public:
  static constexpr std::string_view kTypeName = "clickMoreInfo";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

 protected:
  void act() override;
};

/// Privacy: shows the consent panel in place of the main buttons and the options.
class clickPrivacyOption : public TapButton {
 public:
  static constexpr std::string_view kTypeName = "clickPrivacyOption";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> GDPRmenu;     ///< shown
  engine::Ref<engine::SceneObject> menuButtons;  ///< hidden
  engine::Ref<engine::SceneObject> optionMenu;   ///< hidden

 protected:
  void act() override;
};

/// Quit: ends the game.
class clickQuitButton : public PressReleaseButton {
 public:
  static constexpr std::string_view kTypeName = "clickQuitButton";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

 protected:
  void act() override;
};

/// Asks the device to end the game after this frame; posts "quit".
void quitGame(const engine::Component& asking);

}  // namespace brekka
