/*
 * Gathers the registration of the front end's components behind one call, which hands the same
 * registry to each type's static registerType. A new component needs its include and its call
 * added here. MenuButton, TapButton and PressReleaseButton have no call of their own: act() is
 * pure virtual in them, so they cannot be created, and their shared fields are added through
 * addButton and addPressButton for the concrete type.
 */
#include "front_end/FrontEndTypes.h"

#include "front_end/Ads.h"
#include "front_end/AdsSettings.h"
#include "front_end/ButtonClicks.h"
#include "front_end/CheckingGDPR.h"
#include "front_end/ConnectionWatch.h"
#include "front_end/ddhhddhh.h"
#include "front_end/FetchAds.h"
#include "front_end/MenuButtons.h"
#include "front_end/soundEffectsMenu.h"

namespace brekka {

void registerFrontEndTypes(engine::ComponentRegistry& registry) {
  Ads::registerType(registry);
  ddhhddhh::registerType(registry);
  LoadBundle::registerType(registry);
  Wifi::registerType(registry);
  NoMoreAds::registerType(registry);
  PlayVideoAds::registerType(registry);
  LoadVideos::registerType(registry);
  FetchAds::registerType(registry);
  ButtonClicks::registerType(registry);
  soundEffectsMenu::registerType(registry);
  ClickPlayButton::registerType(registry);
  ClickContinueButton::registerType(registry);
  ClickBackButton::registerType(registry);
  ClickOptionButton::registerType(registry);
  ClickCloseButton::registerType(registry);
  pressHelpButton::registerType(registry);
  pressBackButtonHelpmenu::registerType(registry);
  ClickMoregamesButton::registerType(registry);
  clickMoreInfo::registerType(registry);
  clickPrivacyOption::registerType(registry);
  clickQuitButton::registerType(registry);
  CheckingGDPR::registerType(registry);
  StartTheApp::registerType(registry);
}

}  // namespace brekka
