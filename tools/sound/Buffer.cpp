/*
 * Places parts by rounding seconds to whole samples and sums them unclipped, so peaks may pass 1
 * until normalize rescales by the measured peak.
 */
#include "tools/sound/Buffer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// The one-sample minimum also keeps mix's modulo from dividing by zero.
Buffer::Buffer(double seconds, bool loop)
    : samples_(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(seconds * kSampleRate)))), loop_(loop) {}

void Buffer::mix(const Buffer& part, double at, float gain) {
  const long start = std::lround(at * kSampleRate);
  const long n = static_cast<long>(samples_.size());
  for (std::size_t i = 0; i < part.size(); ++i) {
    long j = start + static_cast<long>(i);
    // C++ remainders keep the sign, so n is added back: with n = 10, j = -3 gives 7.
    if (loop_) j = ((j % n) + n) % n;
    else if (j < 0 || j >= n) continue;
    samples_[static_cast<std::size_t>(j)] += gain * part[i];
  }
}

void Buffer::scale(float gain) {
  for (float& s : samples_) s *= gain;
}

float Buffer::peak() const {
  float p = 0.0f;
  for (float s : samples_) p = std::max(p, std::abs(s));
  return p;
}

void Buffer::normalize(float level) {
  const float p = peak();
  if (p > 0.0f) scale(level / p);
}

}  // namespace soundgen
