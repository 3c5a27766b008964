#pragma once
// Second-order filters (the usual biquad low-pass, high-pass and band-pass) and running a buffer
// through them. On a loop buffer the filter runs twice round the ring and keeps the second
// pass, so its state where the loop ends is the state it starts with: no click at the seam.

#include <functional>

#include "tools/sound/Buffer.h"

namespace soundgen {

/// One biquad section in direct form I.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };

  /// Sets the response: corner (or centre) frequency in Hz and resonance q (0.707 is flat);
  /// a band-pass peaks at gain 1.
  void tune(Kind kind, float hz, float q);
  /// Filters one sample.
  float process(float x);

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Frequency in Hz as a function of time in seconds, for sweeps.
using Curve = std::function<float(double seconds)>;

/// Runs `buffer` through a filter whose frequency follows `hz` (retuned every few samples).
void filter(Buffer& buffer, Biquad::Kind kind, const Curve& hz, float q);
/// Runs `buffer` through a fixed filter.
void filter(Buffer& buffer, Biquad::Kind kind, float hz, float q);

}  // namespace soundgen
