// Loopable beds: the house at night, the forest, crickets, the night wind and the generator.
// Every layer is drawn on a loop buffer: white noise through ring-run filters, tones with a
// whole number of cycles per loop, wandering curves that close on themselves and events that
// wrap round the end, so each bed repeats without a seam.

#include <cmath>
#include <numbers>

#include "tools/sound/Envelope.h"
#include "tools/sound/Oscillator.h"
#include "tools/sound/Pieces.h"
#include "tools/sound/RandomCurve.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Filtered noise over the whole loop, its loudness following `gain`.
Buffer noiseBed(engine::Random& r, double seconds, Kind kind, const Curve& hz, float q, const Curve& gain) {
  Buffer out = noise(r, seconds, true);
  filter(out, kind, hz, q);
  shape(out, gain);
  return out;
}

// A steady tone with harmonics at `hz` (rounded to fit the loop), `gains` per harmonic.
Buffer hum(double seconds, double hz, const std::vector<float>& gains) {
  Buffer out(seconds, true);
  const double f = periodicHz(hz, seconds);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    for (std::size_t h = 0; h < gains.size(); ++h) out[i] += gains[h] * static_cast<float>(std::sin(kTwoPi * f * (h + 1) * t));
  }
  return out;
}

Curve constant(float v) {
  return [v](double) { return v; };
}

// Room tone, a draught, the mains hum and the house settling now and then.
Buffer ambienceHouse(engine::Random& r) {
  const double L = 10.0;
  Buffer out(L, true);
  layer(out, noiseBed(r, L, Kind::LowPass, constant(160.0f), 0.7f, constant(1.0f)), 0.5f);
  RandomCurve draught(r, L, 1.2, 0.2f, 1.0f, true);
  layer(out, noiseBed(r, L, Kind::BandPass, [L](double t) { return static_cast<float>(420.0 + 120.0 * std::sin(kTwoPi * t / L)); },
                      2.5f, [&draught](double t) { return draught.at(t); }),
        0.22f);
  layer(out, hum(L, 50.0, {1.0f, 0.5f}), 0.04f);
  layer(out, creak(r, 0.5, constant(40.0f), {480.0f, 1050.0f}, 16.0f), 0.12f, 3.2);
  layer(out, creak(r, 0.35, constant(55.0f), {620.0f, 1300.0f}, 16.0f), 0.08f, 7.1);
  layer(out, thump(120.0, 0.7, 0.03), 0.06f, 5.6);
  return out;
}

// An owl's "hoo": a soft, slightly falling whistle.
Buffer hoot(double seconds, double hz) {
  Buffer out(seconds);
  Oscillator tone(Oscillator::Wave::Triangle);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    out[i] = tone.next(hz * (1.0 - 0.05 * t / seconds)) * swell(t, seconds, seconds * 0.3, seconds * 0.5);
  }
  filter(out, Kind::LowPass, 700.0f, 0.7f);
  return out;
}

// Wind in the trees, rustling leaves, an owl and a snapping twig.
Buffer ambienceForest(engine::Random& r) {
  const double L = 10.0;
  Buffer out(L, true);
  RandomCurve gusts(r, L, 1.5, 0.3f, 1.0f, true);
  RandomCurve rustle(r, L, 0.25, 0.0f, 1.0f, true);
  layer(out, noiseBed(r, L, Kind::BandPass, [&gusts](double t) { return 500.0f + 450.0f * gusts.at(t); }, 0.9f,
                      [&gusts](double t) { return gusts.at(t); }),
        0.5f);
  layer(out, noiseBed(r, L, Kind::HighPass, constant(2500.0f), 0.7f,
                      [&](double t) { return rustle.at(t) * rustle.at(t) * gusts.at(t); }),
        0.12f);
  layer(out, hoot(0.35, 380.0), 0.2f, 6.2);
  layer(out, hoot(0.2, 390.0), 0.16f, 6.85);
  layer(out, hoot(0.45, 375.0), 0.18f, 7.1);
  Buffer twig = strike(r, {{900.0, 1.0f, 0.02}, {1700.0, 0.7f, 0.015}}, 0.08);
  twig.mix(burst(r, 0.001, 0.01, Kind::BandPass, 1800.0f, 2.0f), 0.0, 0.02f);
  layer(out, twig, 0.1f, 2.4);
  return out;
}

// One chirp: three quick pulses of a high tone.
Buffer chirp(double hz) {
  Buffer out(0.12);
  Oscillator tone(Oscillator::Wave::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    float gain = 0.0f;
    for (int p = 0; p < 3; ++p) gain += swell(t - 0.032 * p, 0.018, 0.004, 0.008);
    out[i] = tone.next(hz) * gain;
  }
  return out;
}

// Three crickets at different distances, each chirping at its own steady rate.
Buffer crickets(engine::Random& r) {
  const double L = 8.0;
  Buffer out(L, true);
  struct Cricket { double hz; int chirps; double offset; float level; };
  for (const Cricket& c : {Cricket{4300.0, 13, 0.1, 0.3f}, Cricket{4750.0, 11, 0.3, 0.22f}, Cricket{5200.0, 15, 0.45, 0.16f}}) {
    const Buffer one = chirp(c.hz);
    for (int k = 0; k < c.chirps; ++k) out.mix(one, c.offset + k * L / c.chirps, c.level * r.range(0.8f, 1.0f));
  }
  layer(out, noiseBed(r, L, Kind::LowPass, constant(200.0f), 0.7f, constant(1.0f)), 0.05f);
  return out;
}

// Wind round the house: a moaning band that drifts in pitch and gusts, a thin whistle and a
// low rumble.
Buffer nightWind(engine::Random& r) {
  const double L = 10.0;
  Buffer out(L, true);
  RandomCurve drift(r, L, 1.7, 0.0f, 1.0f, true);
  RandomCurve gust(r, L, 2.5, 0.0f, 1.0f, true);
  layer(out, noiseBed(r, L, Kind::BandPass, [&drift](double t) { return 380.0f + 300.0f * drift.at(t); }, 2.2f,
                      [&gust](double t) { return 0.35f + 0.65f * gust.at(t); }),
        0.6f);
  layer(out, noiseBed(r, L, Kind::BandPass, [&drift](double t) { return 800.0f + 250.0f * drift.at(t); }, 14.0f,
                      [&gust](double t) { return gust.at(t) * gust.at(t); }),
        0.2f);
  layer(out, noiseBed(r, L, Kind::LowPass, constant(90.0f), 0.7f, constant(1.0f)), 0.3f);
  return out;
}

// A small petrol generator: a buzzing 50 Hz engine with a piston throb and a rattling case.
Buffer generatorHum(engine::Random& r) {
  const double L = 4.0;
  Buffer out(L, true);
  Buffer engineTone(L, true);
  Oscillator saw(Oscillator::Wave::Saw);
  const double f = periodicHz(50.0, L);
  const double throb = periodicHz(12.5, L);
  for (std::size_t i = 0; i < engineTone.size(); ++i) {
    const double t = Buffer::time(i);
    engineTone[i] = saw.next(f) * static_cast<float>(0.7 + 0.3 * std::sin(kTwoPi * throb * t));
  }
  filter(engineTone, Kind::LowPass, 900.0f, 0.9f);
  layer(out, engineTone, 0.6f);
  layer(out, hum(L, 100.0, {1.0f}), 0.15f);
  const double rattle = periodicHz(25.0, L);
  layer(out, noiseBed(r, L, Kind::BandPass, constant(1800.0f), 1.5f, [rattle](double t) {
          const double s = 0.5 + 0.5 * std::sin(kTwoPi * rattle * t);
          return static_cast<float>(s * s * s);
        }),
        0.12f);
  return out;
}

}  // namespace

void addBedSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"ambience_house", true, 0.4f, ambienceHouse});
  list.push_back({"ambience_forest", true, 0.45f, ambienceForest});
  list.push_back({"crickets", true, 0.4f, crickets});
  list.push_back({"night_wind", true, 0.5f, nightWind});
  list.push_back({"generator_hum", true, 0.45f, generatorHum});
}

}  // namespace soundgen
