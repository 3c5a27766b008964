// Picking things up: an item lifted off wood, a bunch of keys, the crossbow and the teddy bear.

#include <cmath>
#include <numbers>

#include "tools/sound/Envelope.h"
#include "tools/sound/Oscillator.h"
#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;
constexpr double kPi = std::numbers::pi;

// A small thing lifted off a table or a shelf: a light knock on the wood, a short dry scrape as
// it slides, and the sleeve moving.
Buffer pickUp(engine::Random& r) {
  Buffer out(0.45);
  layer(out, strike(r, {{260.0, 1.0f, 0.04}, {610.0, 0.6f, 0.03}, {1150.0, 0.35f, 0.02}}, 0.25), 1.0f);
  layer(out, thump(120.0, 0.7, 0.015), 0.4f);
  Buffer scrape = noise(r, 0.12);
  filter(scrape, Kind::BandPass, [](double t) { return static_cast<float>(1200.0 + 1500.0 * t); }, 1.2f);
  shape(scrape, [](double t) { return swell(t, 0.12, 0.01, 0.08); });
  layer(out, scrape, 0.35f, 0.02);
  layer(out, rustle(r, 0.3), 0.4f, 0.05);
  return out;
}

// One key of the bunch against another: the thin steel's high, inharmonic ring, `pitch` apart
// for each key.
Buffer clink(engine::Random& r, double pitch) {
  return strike(r,
                {{3150.0 * pitch, 1.0f, 0.04}, {5230.0 * pitch, 0.7f, 0.03}, {7400.0 * pitch, 0.4f, 0.02},
                 {2080.0 * pitch, 0.3f, 0.045}},
                0.3);
}

// Keys scooped up: three bright clinks as they swing together, each softer, over a faint rattle.
Buffer pickUpKey(engine::Random& r) {
  Buffer out(0.55);
  layer(out, clink(r, 1.0), 1.0f);
  layer(out, clink(r, 1.17), 0.7f, 0.11);
  layer(out, clink(r, 0.91), 0.5f, 0.23);
  Buffer rattle = noise(r, 0.3);
  filter(rattle, Kind::HighPass, 4500.0f, 0.7f);
  shape(rattle, [](double t) { return swell(t, 0.3, 0.005, 0.2) * (0.5f + 0.5f * static_cast<float>(std::sin(2.0 * kPi * 31.0 * t))); });
  layer(out, rattle, 0.12f);
  return out;
}

// The crossbow lifted: its wooden stock knocks on the boards, the string shakes into a soft,
// beating thrum, and the trigger's metal catch clicks.
Buffer pickUpCrossbow(engine::Random& r) {
  Buffer out(0.75);
  layer(out, thump(95.0, 0.65, 0.03), 0.7f);
  layer(out, strike(r, {{150.0, 1.0f, 0.07}, {340.0, 0.7f, 0.05}, {620.0, 0.4f, 0.035}, {1050.0, 0.2f, 0.02}}, 0.4),
        1.0f);
  const Buffer pluck = burst(r, 0.01, 0.02, Kind::LowPass, 400.0f, 0.7f);
  layer(out, ring(pluck, {{98.0, 1.0f, 0.11}, {99.6, 0.8f, 0.11}, {196.0, 0.45f, 0.08}, {294.0, 0.25f, 0.05}}, 0.6),
        0.45f, 0.05);
  layer(out, strike(r, {{2400.0, 1.0f, 0.012}, {3700.0, 0.6f, 0.008}, {5200.0, 0.3f, 0.006}, {900.0, 0.5f, 0.02}}, 0.15),
        0.55f, 0.4);
  return out;
}

// How hard the bear is pressed, 0..1: squeezed over its first fifth of a second, held, let go.
float press(double t) { return swell(t, 0.5, 0.18, 0.25); }

// An old squeaker inside it: air wheezing through a worn reed, its pitch rising with the
// pressure and wavering, half tone and half breath.
Buffer squeaker(engine::Random& r) {
  const double length = 0.5;
  Buffer out(length);
  Oscillator reed(Oscillator::Wave::Saw);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    const double hz = (680.0 + 260.0 * press(t)) * (1.0 + 0.02 * std::sin(2.0 * kPi * 7.0 * t));
    out[i] = reed.next(hz) * (0.6f + 0.4f * r.range(0.0f, 1.0f));
  }
  filter(out, Kind::BandPass, 1400.0f, 1.5f);
  shape(out, [](double t) { return press(t) * press(t); });
  return out;
}

// The plush pressed: the muffled push of stuffing and fur under the fingers, darker while it is
// squeezed tight, and the squeaker faint inside.
Buffer pickUpTeddy(engine::Random& r) {
  Buffer out(0.6);
  layer(out, burst(r, 0.003, 0.03, Kind::LowPass, 700.0f, 0.7f), 0.5f);
  Buffer squeeze = noise(r, 0.5);
  filter(squeeze, Kind::LowPass, [](double t) { return 650.0f - 300.0f * press(t); }, 0.7f);
  shape(squeeze, [](double t) { return (0.3f + 0.7f * press(t)) * swell(t, 0.5, 0.002, 0.25); });
  layer(out, squeeze, 1.0f);
  layer(out, squeaker(r), 0.3f);
  return out;
}

}  // namespace

void addPickUpSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"pick_up", false, 0.6f, pickUp});
  list.push_back({"pick_up_key", false, 0.55f, pickUpKey});
  list.push_back({"pick_up_crossbow", false, 0.65f, pickUpCrossbow});
  list.push_back({"pick_up_teddy", false, 0.5f, pickUpTeddy});
}

}  // namespace soundgen
