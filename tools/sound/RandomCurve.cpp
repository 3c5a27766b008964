/*
 * Draws random points once, then blends the two neighbours of any requested time.
 */
#include "tools/sound/RandomCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

RandomCurve::RandomCurve(engine::Random& random, double seconds, double spacing, float low, float high, bool loop)
    : spacing_(spacing), loop_(loop) {
  // A loop needs a whole number of steps, so the spacing is stretched to fit the ring.
  const auto steps = std::max<long>(1, std::lround(seconds / spacing));
  if (loop) spacing_ = seconds / static_cast<double>(steps);
  // A ring reuses its first point as its end. Otherwise 1 s at 0.3 spacing rounds to 3 steps, and
  // the two extra points carry the curve to 1.2 s.
  points_.resize(static_cast<std::size_t>(steps) + (loop ? 0 : 2));
  for (float& p : points_) p = random.range(low, high);
}

float RandomCurve::at(double t) const {
  const double x = std::max(0.0, t / spacing_);
  const auto n = static_cast<long>(points_.size());
  long i = static_cast<long>(x);
  const double f = x - static_cast<double>(i);
  long j = i + 1;
  if (loop_) {
    i %= n;
    j %= n;
  } else {
    // Later times hold the last point.
    i = std::min(i, n - 1);
    j = std::min(j, n - 1);
  }
  // The cosine weight flattens the slope at each point, avoiding corners.
  const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * f);
  return static_cast<float>(points_[static_cast<std::size_t>(i)] * (1.0 - w) + points_[static_cast<std::size_t>(j)] * w);
}

}  // namespace soundgen
