#pragma once
// Advancing one clip's time by one frame, and which of its events that frame passes.
//
// Each frame covers a span of clip time from where it starts toward where it ends. Going
// forward the span holds its start and not its end, [from, to); going backward, (to, from].
// Consecutive frames' spans therefore meet without overlapping, so an event fires exactly once
// per pass however the frames fall. Where a span reaches an end of the clip (0 or the length)
// the end itself is included: a once clip fires its end events as it stops, a hold clip as it
// arrives (and not again while it sits there), and a loop fires the events at its end and,
// on the next pass, those at its start. A frame that covers several loops fires every pass,
// up to kMaxPassesPerStep of them.

#include <cstddef>
#include <vector>

namespace engine {

class AnimationClip;

/// The outcome of one frame of clip time.
struct ClipStep {
  /// Full loops a single frame may fire events for; a longer step skips the rest.
  static constexpr int kMaxPassesPerStep = 16;

  float time = 0.0f;        ///< clip time after the frame, seconds
  float sampleTime = 0.0f;  ///< where to sample the pose: the end reached when a clip stops
  bool finished = false;    ///< a once clip ran past its end: it stops and its time is 0
  bool holding = false;     ///< a hold clip sits at the end it ran into
  std::vector<std::size_t> events;  ///< indices into clip.events(), in the order passed
};

/// Moves clip time `time` by `delta` seconds (speed × frame time, negative going backward).
/// `holding` says the clip already sits at the end it ran into (from the previous step).
ClipStep stepClip(const AnimationClip& clip, float time, float delta, bool holding);

}  // namespace engine
