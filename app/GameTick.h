#pragma once
// One frame of the game as a player drives it, the same in the window and headless: the frame's
// input (the screen's size, the network, the devices' events through the input mapper), then
// one engine frame. A play script and a recording feed it the same items a player's devices do.

#include "app/InputMapper.h"
#include "app/PlayInput.h"

namespace engine {
class Engine;
}

namespace app {

/// The player's side of a running game: the input mapper and the screen it lays out on.
struct PlayerDevices {
  InputMapper mapper;
  glm::ivec2 screen{1280, 720};
};

/// Applies `input` in order, lays the game out on the screen, maps the devices' events into
/// the touch layer and runs one engine frame of `seconds`.
void runGameFrame(engine::Engine& engine, PlayerDevices& devices, const FrameInput& input, float seconds);

}  // namespace app
