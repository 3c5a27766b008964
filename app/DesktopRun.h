#pragma once
// The game in a window: SDL2 window and OpenGL 3.3 core renderer, OpenAL sound, and mouse,
// keyboard, gamepad and touch screen mapped onto the touch layer (InputMapper.h).
//
// The loop runs the simulation at a fixed kTicksPerSecond: real time accumulates, each due tick
// maps the input and runs one engine frame (at most kMaxTicksPerLoop per loop; a longer stall
// is dropped), then the frame is drawn once and shown with vsync. It ends when the window is
// closed or the game asks to quit.

#include <iosfwd>
#include <string>

#include "app/Options.h"

namespace app {

/// Simulation ticks per second of the desktop loop.
inline constexpr double kTicksPerSecond = 60.0;
/// Most ticks one loop runs to catch up.
inline constexpr int kMaxTicksPerLoop = 4;

/// True when a window can be tried: an X11 or Wayland display is named, or SDL_VIDEODRIVER
/// picks a video driver.
bool displayAvailable();

/// What to tell a player who has no display.
std::string headlessHint();

/// Loads the starting scene (GameSession.h) and plays it in a window until it closes. Problems
/// (no display, no GL 3.3 core, a broken scene) go to `err`; returns the exit code: 0 after a
/// normal end, 1 when the game could not start.
int runDesktop(const Options& options, std::ostream& err);

}  // namespace app
