#pragma once
// One finger on the screen as the frame sees it.

#include <glm/glm.hpp>

namespace engine {

/// Where a finger is in its life during this frame.
enum class TouchPhase {
  Began,       ///< came down this frame
  Moved,       ///< down, and moved since the last frame
  Stationary,  ///< down, and did not move since the last frame
  Ended,       ///< lifted; the touch is gone next frame
  Cancelled,   ///< taken away by the system (a call, a gesture); gone next frame, never a tap
};

/// A finger in this frame's touch list. Positions are pixels, origin at the bottom-left corner.
struct Touch {
  int fingerId = 0;                   ///< the app's id of the finger; reused after it lifts
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0.0f};           ///< where it is now, pixels
  glm::vec2 deltaPosition{0.0f};      ///< pixels moved since the last frame; zero when it began
  glm::vec2 startPosition{0.0f};      ///< where it came down, pixels
  int tapCount = 1;                   ///< 1 for a single press, 2 for the second of a double tap...
};

}  // namespace engine
