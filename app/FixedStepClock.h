#pragma once
// The desktop loop's clock: real time in, a whole number of fixed simulation ticks out.

#include <algorithm>

namespace app {

/// Accumulates real seconds and hands out fixed ticks; a backlog beyond `maxTicks` per call
/// (a stall, a dragged window) is dropped so the game slows down instead of spiralling.
class FixedStepClock {
 public:
  /// Ticks of `tickSeconds` (above 0), at most `maxTicks` (1 or more) per advance().
  FixedStepClock(double tickSeconds, int maxTicks);

  /// Adds `realSeconds` (negative counts as 0) and returns how many ticks are due now.
  int advance(double realSeconds);
  /// Seconds of one tick.
  double tickSeconds() const { return tick_; }
  /// Real seconds until the next tick is due, for a loop that waits instead of spinning.
  double untilNextTick() const { return std::max(0.0, tick_ - pending_); }

 private:
  double tick_;
  int maxTicks_;
  double pending_ = 0.0;
};

}  // namespace app
