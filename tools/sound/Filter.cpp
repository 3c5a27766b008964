/*
 * Filters a buffer in place through one second-order section. Both `filter` overloads end in
 * `pass`, which retunes the section from the curve and feeds it the samples in order. The section
 * holds the past inputs and outputs, so they carry over between retunes and from one pass to the
 * next.
 */
#include "tools/sound/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// Coefficients are recomputed this often during a sweep, in samples.
constexpr std::size_t kRetune = 32;

void pass(Buffer& buffer, Biquad& f, Biquad::Kind kind, const Curve& hz, float q, bool keep) {
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    // Index 0 always retunes, so the pass-through default coefficients never reach a sample.
    if (i % kRetune == 0) f.tune(kind, hz(Buffer::time(i)), q);
    const float y = f.process(buffer[i]);
    if (keep) buffer[i] = y;
  }
}

}  // namespace

void Biquad::tune(Kind kind, float hz, float q) {
  // Stays below half the sample rate, where alpha would fall to zero; a curve returning 2 Hz gets
  // 10.
  const float nyquistSafe = std::clamp(hz, 10.0f, 0.45f * kSampleRate);
  const float w = 2.0f * std::numbers::pi_v<float> * nyquistSafe / kSampleRate;
  const float cosw = std::cos(w);
  const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
  const float a0 = 1.0f + alpha;
  float b0 = 0, b1 = 0, b2 = 0;
  switch (kind) {
    case Kind::LowPass: b0 = b2 = (1.0f - cosw) / 2.0f; b1 = 1.0f - cosw; break;
    case Kind::HighPass: b0 = b2 = (1.0f + cosw) / 2.0f; b1 = -(1.0f + cosw); break;
    case Kind::BandPass: b0 = alpha; b1 = 0.0f; b2 = -alpha; break;
  }
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2.0f * cosw / a0;
  a2_ = (1.0f - alpha) / a0;
}

float Biquad::process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value moves first; storing x before this would lose the previous input.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void filter(Buffer& buffer, Biquad::Kind kind, const Curve& hz, float q) {
  Biquad f;
  // A ring: the first round only settles the filter's state on the loop's own end.
  if (buffer.loop()) pass(buffer, f, kind, hz, q, false);
  pass(buffer, f, kind, hz, q, true);
}

void filter(Buffer& buffer, Biquad::Kind kind, float hz, float q) {
  filter(buffer, kind, [hz](double) { return hz; }, q);
}

}  // namespace soundgen
