#pragma once
// The 3-second hint timer that the pick-up dispatcher and the inventory each run on their own
// flag and count.

namespace brekka {

/// How long a hint text shows, seconds.
inline constexpr float kHintSeconds = 3.0f;

/// Advances a hint timer by `dt` seconds while `running`; once `elapsed` passes kHintSeconds it
/// clears both and returns true, for the caller to hide its texts.
inline bool hintTimeUp(bool& running, float& elapsed, float dt) {
  if (!running) return false;
  elapsed += dt;
  if (elapsed <= kHintSeconds) return false;
  running = false;
  elapsed = 0.0f;
  return true;
}

}  // namespace brekka
