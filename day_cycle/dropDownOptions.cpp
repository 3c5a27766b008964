/*
 * Keeps the difficulty list and the stored preferences in step. awake binds the list's callback
 * before start selects the stored level, so that first selection passes through diffOptions like a
 * player's choice. diffOptions turns the index back into a level, then sets the flags and blocks
 * and writes both preference keys from that one value.
 */
#include "day_cycle/dropDownOptions.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "game/PreferenceKeys.h"

namespace brekka {

using engine::show;

namespace {

constexpr std::string_view kExtremeKey = "fogOnExtreme";
constexpr int kNormal = 0;
constexpr int kEasy = 1;
constexpr int kHard = 2;
constexpr int kExtreme = 3;

// The list index of each stored level, and the stored level of each list index.
constexpr std::array<int, 4> kIndexOfLevel = {2, 3, 1, 0};
// Inverse of the table above, so both must change together: level 2 (hard) gives index 1, and
// index 1 gives level 2 back.
constexpr std::array<int, 4> kLevelOfIndex = {kExtreme, kHard, kNormal, kEasy};

// Guards both tables, as each has four entries: 0 and 3 pass, -1 and 4 do not. std::array's
// operator[] checks no bounds.
bool isLevelIndex(int value) { return value >= 0 && value < static_cast<int>(kLevelOfIndex.size()); }

}  // namespace

void dropDownOptions::registerType(engine::ComponentRegistry& registry) {
  registry.add<dropDownOptions>()
      .field("easyModeOn", &dropDownOptions::easyModeOn)
      .field("normalModeOn", &dropDownOptions::normalModeOn)
      .field("hardModeOn", &dropDownOptions::hardModeOn)
      .field("extremeModeOn", &dropDownOptions::extremeModeOn)
      .field("dropdownOptions", &dropDownOptions::dropdownOptions)
      .field("grayedBock", &dropDownOptions::grayedBock)
      .field("originalBock", &dropDownOptions::originalBock)
      .field("twoLocksgrayedBock", &dropDownOptions::twoLocksgrayedBock)
      .field("twoLocksoriginalBock", &dropDownOptions::twoLocksoriginalBock);
}

void dropDownOptions::awake() {
  if (dropdownOptions) dropdownOptions->onValueChanged = [this](int) { diffOptions(); };
}

void dropDownOptions::start() {
  // With no stored key the level is 0, normal, which selects index 2.
  int level = engine().preferences().getInt(kDifficultyKey, 0);
  // Any other stored value keeps the index the scene gives the list.
  if (dropdownOptions && isLevelIndex(level)) dropdownOptions->setValue(kIndexOfLevel[level]);
}

void dropDownOptions::onDestroy() {
  // The list may be destroyed before this component, so it is touched only while its object still
  // lives.
  if (dropdownOptions && !dropdownOptions->object().destroyed()) dropdownOptions->onValueChanged = nullptr;
}

void dropDownOptions::diffOptions() {
  if (!dropdownOptions || !isLevelIndex(dropdownOptions->value())) return;
  int level = kLevelOfIndex[dropdownOptions->value()];
  engine::Preferences& preferences = engine().preferences();
  setModeFlags(level);
  preferences.setInt(kDifficultyKey, level);
  bool extreme = level == kExtreme;
  showGreyedBlocks(extreme);
  // Written on every valid choice, so leaving extreme puts the key back to 0.
  preferences.setInt(kExtremeKey, extreme ? 1 : 0);
  engine().journal().post("difficulty " + std::to_string(level));
}

void dropDownOptions::setModeFlags(int level) {
  normalModeOn = level == kNormal;
  easyModeOn = level == kEasy;
  hardModeOn = level == kHard;
  extremeModeOn = level == kExtreme;
}

void dropDownOptions::showGreyedBlocks(bool greyed) {
  show(grayedBock, greyed);
  show(twoLocksgrayedBock, greyed);
  show(originalBock, !greyed);
  show(twoLocksoriginalBock, !greyed);
}

}  // namespace brekka
