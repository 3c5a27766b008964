// The old car of the garage's game over: its starter and engine, the reverse, the run at the
// player and the crash into the port.

#include <cmath>
#include <numbers>

#include "tools/sound/Envelope.h"
#include "tools/sound/Filter.h"
#include "tools/sound/Oscillator.h"
#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A four-stroke engine `seconds` long: its firing note at `hz(t)` as a saw with a square an
// octave down for the chug, a little shaken, dulled by the exhaust; loud as `gain(t)`.
Buffer engine(double seconds, bool loop, const Curve& hz, const Curve& gain) {
  Buffer out(seconds, loop);
  Oscillator firing(Oscillator::Wave::Saw);
  Oscillator chug(Oscillator::Wave::Square);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    const double f = hz(t);
    const float shake = static_cast<float>(0.8 + 0.2 * std::sin(kTwoPi * f / 4.0 * t));
    out[i] = (0.7f * firing.next(f) + 0.4f * chug.next(f / 2.0)) * shake * gain(t);
  }
  filter(out, Kind::LowPass, 700.0f, 0.8f);
  return out;
}

// The starter grinding three times, then the engine catching with a roar and settling.
Buffer engineStart(engine::Random& r) {
  Buffer out(3.2);
  for (double at : {0.0, 0.35, 0.7}) {
    Buffer grind = burst(r, 0.02, 0.12, Kind::BandPass, 900.0f, 2.0f);
    shape(grind, [](double t) { return static_cast<float>(0.6 + 0.4 * std::sin(kTwoPi * 14.0 * t)); });
    layer(out, grind, 0.4f, at);
  }
  layer(out, engine(2.1, false, [](double t) { return 30.0 + 40.0 * std::exp(-t / 0.5) + 20.0 * std::sqrt(t / 2.1); },
                    [](double t) { return swell(t, 2.1, 0.05, 0.4); }), 1.0f, 1.05);
  return out;
}

// The engine idling: a steady loop whose note meets itself at the seam.
Buffer engineIdle(engine::Random&) {
  const double L = 2.0;
  const double hz = periodicHz(42.0, L);
  return engine(L, true, [hz](double) { return hz; }, [](double) { return 1.0f; });
}

// Reversing: the engine pulled up high in the low gear, with the gearbox whining over it.
Buffer reverse(engine::Random&) {
  const double L = 4.5;
  Buffer out = engine(L, false, [L](double t) { return 45.0 + 35.0 * std::min(1.0, t / (0.3 * L)); },
                      [L](double t) { return swell(t, L, 0.2, 0.6); });
  Buffer whine(L);
  Oscillator tone(Oscillator::Wave::Sine);
  for (std::size_t i = 0; i < whine.size(); ++i) {
    const double t = Buffer::time(i);
    whine[i] = tone.next(600.0 + 500.0 * std::min(1.0, t / 1.5)) * swell(t, L, 0.4, 0.6);
  }
  layer(out, whine, 0.15f);
  return out;
}

// Full throttle at the player: the engine screaming up, the tyres squealing as they bite.
Buffer forward(engine::Random& r) {
  const double L = 1.2;
  Buffer out = engine(L, false, [](double t) { return 50.0 + 90.0 * std::sqrt(t / 1.2); },
                      [L](double t) { return swell(t, L, 0.03, 0.1); });
  Buffer squeal = noise(r, 0.7);
  filter(squeal, Kind::BandPass, 2300.0f, 6.0f);
  shape(squeal, [](double t) { return hit(t, 0.02, 0.3); });
  layer(out, squeal, 0.35f, 0.05);
  return out;
}

// The car into the player and the port: a heavy blow, the boards and metal breaking, glass.
Buffer crash(engine::Random& r) {
  Buffer out(2.4);
  layer(out, thump(60.0, 0.5, 0.25), 1.0f);
  layer(out, burst(r, 0.002, 0.35, Kind::LowPass, 1800.0f, 0.7f), 0.8f);
  layer(out, clunk(r, 140.0, 0.6), 0.6f, 0.04);
  layer(out, crackle(r, 1.6, 40, 4200.0f), 0.35f, 0.1);
  return out;
}

}  // namespace

void addCarSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"car_engine_start", false, 0.8f, engineStart});
  list.push_back({"car_engine", true, 0.5f, engineIdle});
  list.push_back({"car_reverse", false, 0.7f, reverse});
  list.push_back({"car_forward", false, 0.85f, forward});
  list.push_back({"car_crash", false, 0.95f, crash});
}

}  // namespace soundgen
