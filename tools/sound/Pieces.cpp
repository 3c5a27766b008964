/*
 * Makes sounds in two stages: a raw source (noise, a falling sine or a train of slip pulses) is
 * computed sample by sample, then filters, resonators and gain curves colour it. Struck objects go
 * from strike through ring into one resonator per mode, and the named pieces such as clack, clunk
 * and hinge are settings of these few generators. Random draws come from the caller's generator in
 * call order, so adding or moving a draw changes the ones after it.
 */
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
    // A lone impulse enters on the real axis, so the imaginary part read below starts at zero and
    // the ring begins without a step.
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
  // After seven time constants the envelope is down to about 0.001, so the end of the buffer cuts
  // off nothing noticeable.
  Buffer out(decay * 7.0);
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    // With 180 Hz, a drop of 0.6 and a decay of 0.02, the pitch starts at 180 and nears 108 Hz
    // with a time constant of 0.012 s. The phase is summed because f keeps changing; sin(f * t)
    // would bend the pitch wrongly.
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
    // Past the end of the excitation the resonators are fed silence and ring on through the tail.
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
  // Starting at a full cycle puts the first slip on the very first sample.
  double phase = 1.0;
  for (std::size_t i = 0; i < pulses.size(); ++i) {
    const double t = Buffer::time(i);
    phase += rate(t) * (1.0 + 0.15 * random.range(-1.0f, 1.0f)) / kSampleRate;
    if (phase < 1.0) continue;
    // Keeping the remainder holds the average rate; resetting to zero would slow it slightly.
    phase -= 1.0;
    pulses[i] = random.range(0.5f, 1.0f);
  }
  Buffer out(seconds);
  for (float hz : resonances) {
    // Each resonance filters its own copy, since bands run one after another would mute each
    // other.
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
    // The same grain drives brightness and loudness, and squaring it deepens the gaps: 0.35 falls
    // to about 0.12.
    return g * g * swell(t, seconds, 0.004, seconds * 0.6);
  });
  return out;
}

void shape(Buffer& buffer, const Curve& gain) {
  for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] *= gain(Buffer::time(i));
}

// The part is taken by value, so normalizing leaves the caller's buffer as it was.
void layer(Buffer& out, Buffer part, float level, double at) {
  part.normalize(level);
  out.mix(part, at);
}

// Steel struck once at `hz`: a plate's inharmonic modes, ringing for about `decay` seconds.
Buffer clack(engine::Random& r, double hz, double decay) {
  // For 1900 Hz the modes lie at 1900, 3021, 4617 and 7030 Hz. The highest must stay below half
  // the sample rate, or it folds down to a false pitch.
  return strike(r, {{hz, 1.0f, decay}, {hz * 1.59, 0.7f, decay * 0.7}, {hz * 2.43, 0.45f, decay * 0.5},
                    {hz * 3.7, 0.25f, decay * 0.35}},
                decay * 6.0);
}

// Something heavy meeting metal: a low blow with the metal's dull ring over it.
Buffer clunk(engine::Random& r, double hz, double decay) {
  Buffer out(decay * 8.0);
  layer(out, thump(hz, 0.7, decay), 1.0f);
  layer(out, clack(r, hz * 2.3, decay * 0.8), 0.6f);
  layer(out, burst(r, 0.001, decay * 0.3, Biquad::Kind::LowPass, static_cast<float>(hz * 10.0), 0.7f), 0.4f);
  return out;
}

// Little sharp ticks scattered over `seconds`, thinning and fading out: sparks jumping, or
// shards skittering; each tick is noise through a band at about `hz`.
Buffer crackle(engine::Random& r, double seconds, int ticks, float hz) {
  // The extra 0.02 s leaves room for a tick at the very end, which lasts about 0.009 s.
  Buffer out(seconds + 0.02);
  for (int i = 0; i < ticks; ++i) {
    // The power crowds ticks toward the start: a draw of 0.5 lands at 0.29 of the duration.
    const double at = seconds * std::pow(r.value(), 1.8);
    const float gain = r.range(0.3f, 1.0f) * static_cast<float>(1.0 - 0.8 * at / seconds);
    // Mixed directly, because layer would normalize each tick and even out the filtered levels.
    out.mix(burst(r, 0.0003, 0.0015, Biquad::Kind::BandPass, hz * r.range(0.7f, 1.4f), 1.2f), at, gain);
  }
  return out;
}

// A door's hinge turning slowly, `seconds` long, its slip rate rising from `rate` and settling;
// the pitch of its groan set by `resonances`.
Buffer hinge(engine::Random& r, double seconds, float rate, const std::vector<float>& resonances, float q) {
  // Half a sine lifts the rate to 1.8 times its start midway and brings it back: 60, 108, 60.
  return creak(r, seconds, [seconds, rate](double t) { return rate * static_cast<float>(1.0 + 0.8 * std::sin(std::numbers::pi * t / seconds)); },
               resonances, q);
}

Buffer sweep(Oscillator::Wave wave, double seconds, const Curve& hz, double attack, double release) {
  Buffer out(seconds);
  Oscillator voice(wave);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    out[i] = voice.next(hz(t)) * swell(t, seconds, attack, release);
  }
  return out;
}

}  // namespace soundgen
