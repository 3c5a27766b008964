// The cellar: the generator pulled into life, and water dripping from a pipe in the tunnel.

#include <cmath>
#include <numbers>

#include "tools/sound/Envelope.h"
#include "tools/sound/Oscillator.h"
#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The engine's buzz rising from `fromHz` to `toHz` over `seconds`, coughing at `cough` Hz
// before it runs smoothly.
Buffer engineCatching(double seconds, double fromHz, double toHz, double cough) {
  Buffer out(seconds);
  Oscillator saw(Oscillator::Wave::Saw);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    const double u = t / seconds;
    const double hz = fromHz + (toHz - fromHz) * std::sqrt(u);
    const double stutter = 0.5 + 0.5 * std::sin(kTwoPi * cough * t);
    const float roughness = static_cast<float>((1.0 - u) * stutter * stutter + u);
    out[i] = saw.next(hz) * roughness * swell(t, seconds, 0.15, 0.4);
  }
  filter(out, Kind::LowPass, 900.0f, 0.9f);
  return out;
}

// The starter cord ripped out twice, a cough, then the engine catches and settles to its hum.
Buffer generatorStart(engine::Random& r) {
  Buffer out(2.6);
  for (double at : {0.0, 0.55}) {
    Buffer rip = burst(r, 0.01, 0.18, Kind::BandPass, 1400.0f, 1.2f);
    layer(out, rip, 0.45f, at);
    layer(out, thump(70.0, 0.6, 0.08), 0.5f, at + 0.12);
  }
  layer(out, thump(55.0, 0.7, 0.12), 0.7f, 1.0);
  layer(out, burst(r, 0.002, 0.09, Kind::LowPass, 600.0f, 0.8f), 0.4f, 1.0);
  layer(out, engineCatching(1.5, 28.0, 50.0, 9.0), 1.0f, 1.1);
  return out;
}

// One drop into a puddle: a quick falling plink over a soft splash.
Buffer drop(engine::Random& r, double hz) {
  Buffer out(0.35);
  Oscillator tone(Oscillator::Wave::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    out[i] = tone.next(hz * (1.0 + 0.6 * std::exp(-t / 0.01))) * hit(t, 0.001, 0.045);
  }
  out.mix(burst(r, 0.001, 0.02, Kind::BandPass, 2600.0f, 1.5f), 0.0, 0.25f);
  return out;
}

// Water dripping from a pipe in a stone tunnel: drops at uneven intervals, each ringing a little
// off the walls, over the tunnel's low air.
Buffer pipeDrip(engine::Random& r) {
  const double L = 6.0;
  Buffer out(L, true);
  double at = 0.2;
  while (at < L) {
    const float level = r.range(0.55f, 1.0f);
    const double hz = r.range(900.0f, 1500.0f);
    const Buffer one = drop(r, hz);
    out.mix(one, at, level);
    out.mix(one, at + 0.09, level * 0.25f);
    out.mix(one, at + 0.21, level * 0.08f);
    at += r.range(0.45f, 1.3f);
  }
  Buffer air = noise(r, L, true);
  filter(air, Kind::LowPass, 140.0f, 0.7f);
  layer(out, air, 0.12f);
  return out;
}

}  // namespace

void addCellarSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"generator_start", false, 0.7f, generatorStart});
  list.push_back({"pipe_drip", true, 0.5f, pipeDrip});
}

}  // namespace soundgen
