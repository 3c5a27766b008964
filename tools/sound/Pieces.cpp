#include "tools/sound/Pieces.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "tools/sound/Envelope.h"
#include "tools/sound/RandomCurve.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A resonator as a rotating, shrinking complex number: its impulse response is a sine of
// amplitude 1 that decays with the mode's time constant.
class Resonator {
 public:
  explicit Resonator(const Mode& mode)
      : step_(std::polar(std::exp(-1.0 / (mode.decay * kSampleRate)), kTwoPi * mode.hz / kSampleRate)),
        gain_(mode.gain) {}
  float process(float x) {
    state_ = state_ * step_ + static_cast<double>(x);
    return gain_ * static_cast<float>(state_.imag());
  }

 private:
  std::complex<double> step_;
  std::complex<double> state_{0.0, 0.0};
  float gain_;
};

}  // namespace

Buffer noise(engine::Random& random, double seconds, bool loop) {
  Buffer out(seconds, loop);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = random.range(-1.0f, 1.0f);
  return out;
}

Buffer thump(double hz, double drop, double decay) {
  Buffer out(decay * 7.0);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    const double f = hz * (drop + (1.0 - drop) * std::exp(-t / (decay * 0.6)));
    phase += f / kSampleRate;
    out[i] = static_cast<float>(std::sin(kTwoPi * phase)) * hit(t, 0.002, decay);
  }
  return out;
}

Buffer burst(engine::Random& random, double attack, double decay, Biquad::Kind kind, float hz, float q) {
  Buffer out(attack + decay * 6.0);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = random.range(-1.0f, 1.0f) * hit(Buffer::time(i), attack, decay);
  filter(out, kind, hz, q);
  return out;
}

Buffer ring(const Buffer& excitation, const std::vector<Mode>& modes, double tail) {
  Buffer out(excitation.seconds() + tail);
  for (const Mode& mode : modes) {
    Resonator r(mode);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += r.process(i < excitation.size() ? excitation[i] : 0.0f);
  }
  return out;
}

Buffer strike(engine::Random& random, const std::vector<Mode>& modes, double seconds) {
  Buffer click(0.002);
  for (std::size_t i = 0; i < click.size(); ++i) click[i] = random.range(-1.0f, 1.0f) * (1.0f - static_cast<float>(i) / click.size());
  return ring(click, modes, seconds);
}

Buffer creak(engine::Random& random, double seconds, const Curve& rate, const std::vector<float>& resonances, float q) {
  Buffer pulses(seconds);
  double phase = 1.0;
  for (std::size_t i = 0; i < pulses.size(); ++i) {
    const double t = Buffer::time(i);
    phase += rate(t) * (1.0 + 0.15 * random.range(-1.0f, 1.0f)) / kSampleRate;
    if (phase < 1.0) continue;
    phase -= 1.0;
    pulses[i] = random.range(0.5f, 1.0f);
  }
  Buffer out(seconds);
  for (float hz : resonances) {
    Buffer band = pulses;
    filter(band, Biquad::Kind::BandPass, hz, q);
    out.mix(band, 0.0, 1.0f);
  }
  shape(out, [seconds](double t) { return swell(t, seconds, seconds * 0.15, seconds * 0.35); });
  return out;
}

Buffer rustle(engine::Random& r, double seconds) {
  RandomCurve grain(r, seconds, 0.025, 0.35f, 1.0f, false);
  Buffer out = noise(r, seconds);
  filter(out, Biquad::Kind::BandPass, [&grain](double t) { return 1700.0f + 2200.0f * grain.at(t); }, 0.8f);
  shape(out, [&grain, seconds](double t) {
    const float g = grain.at(t);
    return g * g * swell(t, seconds, 0.004, seconds * 0.6);
  });
  return out;
}

void shape(Buffer& buffer, const Curve& gain) {
  for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] *= gain(Buffer::time(i));
}

void layer(Buffer& out, Buffer part, float level, double at) {
  part.normalize(level);
  out.mix(part, at);
}

}  // namespace soundgen
