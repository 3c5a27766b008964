/*
 * Gathers the registration of the day-cycle components in one function. A single call with a
 * registry passes it to each class's static registerType, where the class adds itself and any
 * fields it exposes. No state is kept here, and the calls hand nothing to one another.
 */
#include "day_cycle/DayCycleTypes.h"

#include "day_cycle/furnitureControlls.h"
#include "day_cycle/playerCaughtUnderBed.h"
#include "day_cycle/startNewDay.h"
#include "day_cycle/dropDownOptions.h"
#include "day_cycle/DiffEasyTextCheck.h"
#include "day_cycle/OnOffToggles.h"
#include "day_cycle/OptionMenuButtons.h"
#include "day_cycle/stopMusik.h"
#include "day_cycle/SensitivitySlider.h"
#include "day_cycle/saveSensitivityData.h"
#include "day_cycle/BetweenScenesValues.h"
#include "day_cycle/gameOverScenes.h"
#include "day_cycle/BrekkaGoneText.h"
#include "day_cycle/carEscapeEnding.h"
#include "day_cycle/gameOverScene4.h"
#include "day_cycle/playerDead.h"
#include "day_cycle/playerCaught.h"
#include "day_cycle/endDay.h"
#include "day_cycle/brekkaRestart.h"
#include "day_cycle/resetDay.h"
#include "day_cycle/playerResetFloor.h"
#include "day_cycle/resetFloorTrigger.h"
#include "day_cycle/endSound.h"
#include "day_cycle/playEndMusic.h"
#include "day_cycle/startEndScene.h"
#include "day_cycle/toMenuButton.h"

namespace brekka {

// A new day-cycle component needs both its include above and a call here; without the call this
// function leaves it out of the registry.
void registerDayCycleTypes(engine::ComponentRegistry& registry) {
  playerCaughtUnderBed::registerType(registry);
  furnitureControlls::registerType(registry);
  startNewDay::registerType(registry);
  BrekkaGoneText::registerType(registry);
  playerDead::registerType(registry);
  gameOverScene4::registerType(registry);
  carEscapeEnding::registerType(registry);
  playerCaught::registerType(registry);
  dropDownOptions::registerType(registry);
  DiffEasyTextCheck::registerType(registry);
  // This class and the next three have no include of their own name, so the include list cannot be
  // matched one to one with the calls.
  LocksOnOff::registerType(registry);
  FogOnOff::registerType(registry);
  CaptionsOnOff::registerType(registry);
  ClickOnOffMusic::registerType(registry);
  stopMusik::registerType(registry);
  SensitivitySlider::registerType(registry);
  saveSensitivityData::registerType(registry);
  BetweenScenesValues::registerType(registry);
  gameOverScenes::registerType(registry);
  endDay::registerType(registry);
  brekkaRestart::registerType(registry);
  resetDay::registerType(registry);
  playerResetFloor::registerType(registry);
  resetFloorTrigger::registerType(registry);
  startEndScene::registerType(registry);
  endSound::registerType(registry);
  playEndMusic::registerType(registry);
  toMenuButton::registerType(registry);
  // The last three are likewise declared under a header with another name; look for the class, not
  // for a file called after it.
  clickOptionButtonIG::registerType(registry);
  closeOptionMenuIG::registerType(registry);
  BackToMenu::registerType(registry);
}

}  // namespace brekka
