#pragma once
// One frame's input to the game, whoever made it: the desktop's devices, a play script or a
// recording. Both the window and the headless run hand a frame's items to GameTick.h, so a
// script drives the game through exactly the mapping a player's devices go through.

#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "app/DesktopEvent.h"
#include "engine/device/Reachability.h"

namespace app {

/// The window's drawable size changed to `size` pixels.
struct ScreenSize {
  glm::ivec2 size{1280, 720};
  bool operator==(const ScreenSize&) const = default;
};

/// The network probe's answer changed.
struct NetworkState {
  engine::Reachability reachability = engine::Reachability::NotReachable;
  bool operator==(const NetworkState&) const = default;
};

/// One thing that happens to the game between two frames.
using InputItem = std::variant<DesktopEvent, ScreenSize, NetworkState>;

/// Everything that happens before one frame, in order.
using FrameInput = std::vector<InputItem>;

}  // namespace app
