#pragma once
// Runs the game without window or sound device, at a fixed 60 frames per second.

#include <iosfwd>

#include "app/Options.h"

namespace app {

/// Frames per second of a headless run.
inline constexpr double kHeadlessFramesPerSecond = 60.0;

/// Runs `options.seconds` of game time, writing one line per event to `out`. Returns the exit code.
int runHeadless(const Options& options, std::ostream& out);

}  // namespace app
