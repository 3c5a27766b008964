/*
 * Puts the consent question at start and takes its answer from touches or direct calls.
 * StartTheApp reads the stored flag and swaps the menu for the panel; CheckingGDPR swaps them back
 * and stores the flag, so the two share state through the preferences alone.
 */
#include "front_end/CheckingGDPR.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/input/Input.h"
#include "game/PreferenceKeys.h"
#include "game/ScreenButtons.h"

namespace brekka {

using engine::show;

void CheckingGDPR::registerType(engine::ComponentRegistry& registry) {
  registry.add<CheckingGDPR>()
      .field("GDPRmenu", &CheckingGDPR::GDPRmenu)
      .field("menuButtons", &CheckingGDPR::menuButtons)
      .field("optionMenu", &CheckingGDPR::optionMenu)
      .field("acceptButton", &CheckingGDPR::acceptButton)
      .field("rejectButton", &CheckingGDPR::rejectButton);
}

void CheckingGDPR::AcceptGdprButton() { answered("accepted"); }

void CheckingGDPR::RejectGdprButton() { answered("rejected"); }

// Accept is tested first, so when touches end on both images in one frame only accept runs.
void CheckingGDPR::update() {
  const auto* input = engine().system<engine::Input>();
  if (touchesEndingOn(input, acceptButton.get()) > 0) AcceptGdprButton();
  else if (touchesEndingOn(input, rejectButton.get()) > 0) RejectGdprButton();
}

// Both answers store the same 1; the difference between them reaches the journal only.
void CheckingGDPR::answered(std::string_view answer) {
  show(GDPRmenu, false);
  show(menuButtons, true);
  show(optionMenu, true);
  engine().preferences().setInt(kConsentKey, 1);
  engine().journal().post("consent " + std::string(answer));
}

void StartTheApp::registerType(engine::ComponentRegistry& registry) {
  registry.add<StartTheApp>()
      .field("GDPRmenu", &StartTheApp::GDPRmenu)
      .field("menuButtons", &StartTheApp::menuButtons)
      .field("optionMenu", &StartTheApp::optionMenu);
}

void StartTheApp::start() {
  engine::Preferences& preferences = engine().preferences();
  // Returns before any panel is touched, so they stay as the scene has them.
  if (preferences.getInt(kAdsRemovedKey, 0) != 0) return;
  bool ask = preferences.getInt(kConsentKey, 0) == 0;
  // Also hides the panel when the question was answered earlier.
  show(GDPRmenu, ask);
  if (!ask) return;
  // The buttons behind the panel would take its taps; the answer shows them again.
  show(menuButtons, false);
  show(optionMenu, false);
  engine().journal().post("consent asked");
}

}  // namespace brekka
