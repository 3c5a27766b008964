#include "app/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace app {

FixedStepClock::FixedStepClock(double tickSeconds, int maxTicks)
    : tick_(tickSeconds > 0.0 ? tickSeconds : 1.0 / 60.0), maxTicks_(std::max(1, maxTicks)) {}

int FixedStepClock::advance(double realSeconds) {
  if (realSeconds > 0.0 && std::isfinite(realSeconds)) pending_ += realSeconds;
  // A vsync interval measures a hair under or over one tick; a small slack keeps one tick
  // per displayed frame instead of alternating zero and two.
  constexpr double kSlack = 1e-4;
  int due = static_cast<int>(std::floor((pending_ + kSlack) / tick_));
  if (due > maxTicks_) {
    pending_ = 0.0;
    return maxTicks_;
  }
  pending_ = std::max(0.0, pending_ - due * tick_);
  return due;
}

}  // namespace app
