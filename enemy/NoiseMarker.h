#pragma once
// The noise-marker protocol: what every noise source (falling objects, hearing volumes, the
// clock, bear traps, the guillotine) does to call Brekka to a place.
//
// A noise is two things: the flags of a noise event on her brain, and a marker, a copy of the
// template "TempNavObjects" placed at the source. At most one marker is current, the object
// named "TempNavObjects(Clone)"; a marker being replaced is renamed "TempNavObjects(Clone)Old".
// Her brain walks to the current marker and, after her search, destroys every object tagged
// "noiseobject". Every marker placed is journaled as "noise at (x, y, z)".

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/ObjectNames.h"

namespace brekka {

class EnemyAIBrekka;

/// Seconds of scaled time the replacing rule keeps the renamed marker before destroying it.
inline constexpr double kOldMarkerSeconds = 0.5;

/// Sets the flags of a noise event on `brain`: brekkaHearObject true; startTimerSearch,
/// BrekkaSearching false; timerSearch 0; and resetSafeTimer false when `clearsSafeTimer` (her
/// 80-second watchdog is then reset once when she starts walking to this noise).
void setNoiseFlags(EnemyAIBrekka& brain, bool clearsSafeTimer);

/// The brain on `brekka`, or nullptr after a log line naming `source`, which wanted to call her.
EnemyAIBrekka* brainToCall(const engine::Component& source, engine::SceneObject* brekka);

/// The replacing rule's marker step, at the position and rotation of `source`'s object:
/// with a current marker, it is renamed "...Old", the new copy is placed and a sequence on
/// `source` destroys the "...Old" marker 0.5 s later; without one, an "...Old" marker left over is
/// destroyed and the copy is placed. Returns at once. A null `marker` places nothing (log line).
void placeMarkerReplacing(engine::Component& source, const engine::Template* marker);

/// The player rule's marker step, at `source`'s object: with a current marker, it is
/// renamed "...Old" (and kept) and a copy is placed; else, with an "...Old" marker, that one is
/// destroyed and nothing is placed; else a copy is placed. True when a copy was placed.
bool placeMarkerPlayerRule(engine::Component& source, const engine::Template* marker);

}  // namespace brekka
