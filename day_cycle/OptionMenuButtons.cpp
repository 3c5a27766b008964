/*
 * Runs the in-game options menu from taps that end on a button's image; each button puts its own
 * work in act. Opening stops time, remembers which controls were showing and hides them; closing
 * starts time again and asks the opening button to bring those controls back. That memory lives in
 * the opener, so the close button has to reach it through openButton. Both ways out store the look
 * sensitivity.
 */
#include "day_cycle/OptionMenuButtons.h"

#include "audio/backgroundSound.h"
#include "day_cycle/saveSensitivityData.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/input/Input.h"
#include "front_end/Ads.h"
#include "front_end/FetchAds.h"
#include "game/ScreenButtons.h"

namespace brekka {
using engine::show;

void OptionMenuButton::awake() { image_ = imageToPress(*this, "day"); }

void OptionMenuButton::update() {
  int taps = touchesEndingOn(engine().system<engine::Input>(), image_.get());
  for (int i = 0; i < taps; ++i) act();
}

void OptionMenuButton::click() {
  if (auto* sound = engine::componentOf<backgroundSound>(soundHolder)) sound->buttonClick();
}

void OptionMenuButton::storeSensitivity() {
  engine::Preferences& preferences = engine().preferences();
  // The cast drops the fraction, so a slider value of 149.9 is stored as 149.
  preferences.setInt(saveSensitivityData::kKey, static_cast<int>(saveSensitivityData::sliderValue(preferences)));
}

void clickOptionButtonIG::registerType(engine::ComponentRegistry& registry) {
  registry.add<clickOptionButtonIG>()
      .field<engine::Ref<engine::SceneObject>>("soundHolder", &clickOptionButtonIG::soundHolder)
      .field("optionMenu", &clickOptionButtonIG::optionMenu)
      .field("optionButton", &clickOptionButtonIG::optionButton)
      .field("joystick", &clickOptionButtonIG::joystick)
      .field("crouchButton", &clickOptionButtonIG::crouchButton)
      .field("bedButtons", &clickOptionButtonIG::bedButtons);
}

// The order here is the index into shown_, which act fills and restoreControls reads; both go
// through this method so that each flag stays with its control.
std::array<engine::Ref<engine::SceneObject>*, 4> clickOptionButtonIG::covered() {
  return {&optionButton, &joystick, &crouchButton, &bedButtons};
}

void clickOptionButtonIG::restoreControls() {
  auto targets = covered();
  for (std::size_t i = 0; i < targets.size(); ++i) show(*targets[i], shown_[i]);
}

void clickOptionButtonIG::act() {
  engine().setTimeScale(0.0f);
  show(optionMenu, true);
  auto targets = covered();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // The state has to be read before the next line hides the control, or each flag would be
    // false. With the joystick already hidden, shown_[1] is false and closing leaves it hidden. An
    // unset reference also counts as not shown.
    shown_[i] = *targets[i] && (*targets[i])->activeSelf();
    show(*targets[i], false);
  }
  click();
  if (Ads* ads = scene().findObjectOfType<Ads>()) ads->ShowInterstitial();
  engine().journal().post("game paused");
}

void closeOptionMenuIG::registerType(engine::ComponentRegistry& registry) {
  registry.add<closeOptionMenuIG>()
      .field<engine::Ref<engine::SceneObject>>("soundHolder", &closeOptionMenuIG::soundHolder)
      .field("optionMenu", &closeOptionMenuIG::optionMenu)
      .field("openButton", &closeOptionMenuIG::openButton);
}

void closeOptionMenuIG::act() {
  engine().setTimeScale(1.0f);
  show(optionMenu, false);
  if (auto* opener = engine::componentOf<clickOptionButtonIG>(openButton)) opener->restoreControls();
  storeSensitivity();
  click();
  engine().journal().post("game resumed");
}

void BackToMenu::registerType(engine::ComponentRegistry& registry) {
  registry.add<BackToMenu>()
      .field<engine::Ref<engine::SceneObject>>("soundHolder", &BackToMenu::soundHolder)
      .field("gameController", &BackToMenu::gameController)
      .field("buttonClicked", &BackToMenu::buttonClicked);
}

void BackToMenu::act() {
  if (buttonClicked) return;
  // Set before the work starts, so further taps, even a second one in the same frame, do not ask
  // for the main menu again.
  buttonClicked = true;
  storeSensitivity();
  click();
  if (auto* fetch = engine::componentOf<FetchAds>(gameController)) fetch->toMainMenu();
}

}  // namespace brekka
