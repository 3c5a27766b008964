#pragma once
// Runs the game without window or sound device, at a fixed 60 frames per second.

#include <filesystem>
#include <iosfwd>

#include "app/Options.h"

namespace app {

/// Frames per second of a headless run.
inline constexpr double kHeadlessFramesPerSecond = 60.0;

/// The content folder the options name, or the game's own.
std::filesystem::path contentFolder(const Options& options);

/// Loads the starting scene (GameSession.h) and runs `options.seconds` of game time, or the
/// play script or recording the options name (PlaySetup.h), writing to `out` a start line, one
/// line per event (EventLog.h) and an end line, and problems to `err`. Returns the exit code: 0,
/// 1 for a broken scene, a failed expectation or a replay that differs from its recording, 2 for
/// a script that cannot be read.
int runHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
