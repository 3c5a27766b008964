/*
 * Registers the menu buttons with the component registry, under the field names that scene data
 * uses, and carries out what each one does in act(). Most actions switch panels through show();
 * the others load the game scene, open an address or ask the device to quit. The
 * PressReleaseButton types here never call click() in their act(), while several TapButton types
 * do. The two help buttons share one routine, and the two link buttons share openLink().
 */
#include "front_end/MenuButtons.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/LoadScene.h"
#include "game/ObjectNames.h"
#include "game/PreferenceKeys.h"

namespace brekka {

using engine::show;

void ClickPlayButton::registerType(engine::ComponentRegistry& registry) {
  addPressButton<ClickPlayButton>(registry)
      .field("LoadingScreen", &ClickPlayButton::LoadingScreen)
      .field("Optionbackground", &ClickPlayButton::Optionbackground)
      .field("allButtons", &ClickPlayButton::allButtons)
      .field("background", &ClickPlayButton::background);
}

void ClickPlayButton::act() {
  show(LoadingScreen, true);
  show(Optionbackground, true);
  show(allButtons, false);
  show(background, false);
}

void ClickContinueButton::registerType(engine::ComponentRegistry& registry) {
  addButton<ClickContinueButton>(registry)
      .field("LoadingScreen", &ClickContinueButton::LoadingScreen)
      .field("button", &ClickContinueButton::button);
}

void ClickContinueButton::act() {
  // The lines after this call still use this component's own fields, so they rely on the load not
  // destroying the current scene inside the call.
  loadSceneOrLog(*this, "menu", kGameScene);
  show(LoadingScreen, true);
  click();
  show(button, false);
}

void ClickBackButton::registerType(engine::ComponentRegistry& registry) {
  addButton<ClickBackButton>(registry)
      .field("difficultyMenu", &ClickBackButton::difficultyMenu)
      .field("Menu", &ClickBackButton::Menu);
}

void ClickBackButton::act() {
  click();
  show(difficultyMenu, false);
  show(Menu, true);
}

void ClickOptionButton::registerType(engine::ComponentRegistry& registry) {
  // optional() applies to the field named just before it, so noAdsButton is the one reference here
  // that may be left unset.
  addPressButton<ClickOptionButton>(registry)
      .field("OptionsMenu", &ClickOptionButton::OptionsMenu)
      .field("MenuButtons", &ClickOptionButton::MenuButtons)
      .field("noAdsButton", &ClickOptionButton::noAdsButton)
      .optional();
}

void ClickOptionButton::act() {
  show(OptionsMenu, true);
  show(MenuButtons, false);
  // A missing key reads as 0 and counts as ads not removed, so a fresh install shows the button.
  // With a stored 1 the button is left as it was; nothing here hides it.
  if (engine().preferences().getInt(kAdsRemovedKey, 0) == 0) show(noAdsButton, true);
  engine().journal().post("options menu opened");
}

void ClickCloseButton::registerType(engine::ComponentRegistry& registry) {
  addButton<ClickCloseButton>(registry)
      .field("OptionsMenu", &ClickCloseButton::OptionsMenu)
      .field("MenuButtons", &ClickCloseButton::MenuButtons);
}

void ClickCloseButton::act() {
  show(OptionsMenu, false);
  show(MenuButtons, true);
  click();
  engine().journal().post("options menu closed");
}

// The fields are inherited, so &T::HelpMenu has the type of a member of HelpMenuSwitch, not of T;
// naming the value type leaves the pointer free to convert. The template is defined in this source
// file, so the types that use it must register here too.
template <typename T>
void HelpMenuSwitch::addHelpSwitch(engine::ComponentRegistry& registry) {
  addButton<T>(registry)
      .template field<engine::Ref<engine::SceneObject>>("HelpMenu", &T::HelpMenu)
      .template field<engine::Ref<engine::SceneObject>>("playButton", &T::playButton)
      .template field<engine::Ref<engine::SceneObject>>("quitButton", &T::quitButton)
      .template field<engine::Ref<engine::SceneObject>>("helpButton", &T::helpButton);
}

// One flag drives both directions: true shows the panel and hides the three buttons, false does
// the reverse, so panel and buttons are never switched on together.
void HelpMenuSwitch::showHelp(bool help) {
  click();
  show(HelpMenu, help);
  show(playButton, !help);
  show(quitButton, !help);
  show(helpButton, !help);
}

void pressHelpButton::registerType(engine::ComponentRegistry& registry) { addHelpSwitch<pressHelpButton>(registry); }

void pressBackButtonHelpmenu::registerType(engine::ComponentRegistry& registry) {
  addHelpSwitch<pressBackButtonHelpmenu>(registry);
}

// AddressButton is not a component itself, so the caller passes its own button to reach the engine
// and to be named in the log. The journal entry is written only when the device accepts the
// address.
void AddressButton::openLink(const engine::Component& button) const {
  auto* device = button.engine().system<engine::Device>();
  if (!device) {
    engine::logLine("menu", engine::describe(button) + ": no device module to open \"" + link + "\"");
    return;
  }
  if (device->openAddress(link)) button.engine().journal().post("opened address " + link);
}

void ClickMoregamesButton::registerType(engine::ComponentRegistry& registry) {
  addPressButton<ClickMoregamesButton>(registry).field<std::string>("link", &ClickMoregamesButton::link);
}

void ClickMoregamesButton::act() { openLink(*this); }

void clickMoreInfo::registerType(engine::ComponentRegistry& registry) {
  addButton<clickMoreInfo>(registry).field<std::string>("link", &clickMoreInfo::link);
}

void clickMoreInfo::act() { openLink(*this); }

void clickPrivacyOption::registerType(engine::ComponentRegistry& registry) {
  addButton<clickPrivacyOption>(registry)
      .field("GDPRmenu", &clickPrivacyOption::GDPRmenu)
      .field("menuButtons", &clickPrivacyOption::menuButtons)
      .field("optionMenu", &clickPrivacyOption::optionMenu);
}

void clickPrivacyOption::act() {
  show(GDPRmenu, true);
  show(menuButtons, false);
  show(optionMenu, false);
  engine().journal().post("consent asked");
}

void clickQuitButton::registerType(engine::ComponentRegistry& registry) { addPressButton<clickQuitButton>(registry); }

void clickQuitButton::act() { quitGame(*this); }

// Posts to the journal before looking for the device, so the entry appears even where no device
// module exists and nothing more happens.
void quitGame(const engine::Component& asking) {
  asking.engine().journal().post("quit");
  if (auto* device = asking.engine().system<engine::Device>()) device->requestQuit();
}

}  // namespace brekka
