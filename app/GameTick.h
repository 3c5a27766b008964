#pragma once
// One frame of the game as a player drives it, the same in the window and headless: the frame's
// input (the screen's size, the network, the devices' events through the input mapper), then
// one engine frame. A play script and a recording feed it the same items a player's devices do.
//
// Fast-forward: while the player holds a fast-forward control (InputMapper::fastForwardHeld)
// and the game shows no movement stick (a day's title, the wake-up, the wait after a catch) and
// is not paused, one tick runs kFastForwardFrames engine frames of the same length. The game
// plays exactly as it would frame by frame, so its state and its lines stay the same; they
// only come sooner in real time (and on a script's clock, which counts ticks).

#include "app/CaptionBoard.h"
#include "app/ControlsCard.h"
#include "app/InputMapper.h"
#include "app/PlayInput.h"

namespace engine {
class Engine;
}

namespace app {

/// Engine frames one tick runs while fast-forwarding.
inline constexpr int kFastForwardFrames = 4;

/// The player's side of a running game: the input mapper and the screen it lays out on.
struct PlayerDevices {
  InputMapper mapper;
  ControlsCard card;
  CaptionBoard captions;
  glm::ivec2 screen{1280, 720};
};

/// Applies `input` in order, lays the game out on the screen, maps the devices' events into
/// the touch layer and runs one engine frame of `seconds` (kFastForwardFrames of them while
/// fast-forwarding).
void runGameFrame(engine::Engine& engine, PlayerDevices& devices, const FrameInput& input, float seconds);

}  // namespace app
