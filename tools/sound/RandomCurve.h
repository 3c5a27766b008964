#pragma once
// A slowly wandering control value (wind strength, a voice's wobble): random points at an
// even spacing joined by smooth steps. Over a loop the points close into a ring, so the curve
// ends where it began.

#include <vector>

#include "engine/core/Random.h"

namespace soundgen {

/// Random values in [low, high] every `spacing` seconds across `seconds`, smoothly joined.
class RandomCurve {
 public:
  RandomCurve(engine::Random& random, double seconds, double spacing, float low, float high, bool loop);

  /// The value at `t` seconds.
  float at(double t) const;

 private:
  std::vector<float> points_;
  double spacing_;
  bool loop_;
};

}  // namespace soundgen
