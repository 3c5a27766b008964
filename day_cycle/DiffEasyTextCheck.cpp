/*
 * Drives the difficulty display from the preferences. The choice between working and greyed blocks
 * is made once in start, while the level is read again on every update, so a level changed while
 * the screen is open shows in the labels the next time update runs.
 */
#include "day_cycle/DiffEasyTextCheck.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "game/PreferenceKeys.h"

namespace brekka {

using engine::show;

void DiffEasyTextCheck::registerType(engine::ComponentRegistry& registry) {
  registry.add<DiffEasyTextCheck>()
      .field("diffEasyText", &DiffEasyTextCheck::diffEasyText)
      .field("diffHardText", &DiffEasyTextCheck::diffHardText)
      .field("diffNormalText", &DiffEasyTextCheck::diffNormalText)
      .field("diffExtremeText", &DiffEasyTextCheck::diffExtremeText)
      .field("originalBock", &DiffEasyTextCheck::originalBock)
      .field("grayedBock", &DiffEasyTextCheck::grayedBock)
      .field("originalTwoLocksBock", &DiffEasyTextCheck::originalTwoLocksBock)
      .field("grayedtwoExtraLocks", &DiffEasyTextCheck::grayedtwoExtraLocks);
}

void DiffEasyTextCheck::start() {
  // Only a stored 1 greys the blocks; a missing key reads as 0 and leaves the working ones shown.
  bool greyed = engine().preferences().getInt("fogOnExtreme", 0) == 1;
  show(originalBock, !greyed);
  show(grayedBock, greyed);
  show(originalTwoLocksBock, !greyed);
  show(grayedtwoExtraLocks, greyed);
}

void DiffEasyTextCheck::update() {
  // Indexed by the stored level: 0 normal, 1 easy, 2 hard, 3 extreme.
  const std::array<engine::SceneObject*, 4> labels = {diffNormalText, diffEasyText, diffHardText,
                                                      diffExtremeText};
  int level = engine().preferences().getInt(kDifficultyKey, 0);
  // The level indexes the array, so a value such as -1 or 4 must leave here, with the labels as
  // they were.
  if (level < 0 || level >= static_cast<int>(labels.size())) return;
  for (int i = 0; i < static_cast<int>(labels.size()); ++i) show(labels[i], i == level);
}

}  // namespace brekka
