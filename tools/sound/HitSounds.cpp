// Hits and body sounds: the gong of the day title, the stings of a catch, falls and landings,
// the heartbeat and a passing whoosh.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound/Envelope.h"
#include "tools/sound/Oscillator.h"
#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;

// A large low gong: inharmonic modes that die away slowly over a sub-bass boom.
Buffer dayTitle(engine::Random& r) {
  const double f = 55.0;
  Buffer out(5.0);
  layer(out, strike(r, {{f, 1.0f, 3.5}, {f * 1.52, 0.7f, 2.6}, {f * 2.0, 0.6f, 3.0}, {f * 2.76, 0.45f, 1.6},
                        {f * 3.41, 0.35f, 1.2}, {f * 4.2, 0.25f, 0.8}, {f * 5.43, 0.18f, 0.6}},
                    4.9),
        1.0f);
  layer(out, thump(42.0, 0.8, 0.9), 0.6f);
  layer(out, burst(r, 0.004, 0.08, Kind::LowPass, 300.0f, 0.7f), 0.3f);
  return out;
}

// A cluster of rough saws, `notes` in MIDI numbers, struck hard and closing darker as it fades.
Buffer cluster(const std::vector<double>& notes, double seconds, double bend) {
  Buffer out(seconds);
  for (double note : notes) {
    Oscillator saw(Oscillator::Wave::Saw, note / 127.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Buffer::time(i);
      out[i] += saw.next(noteHz(note - bend * t / seconds)) * hit(t, 0.004, seconds * 0.4);
    }
  }
  filter(out, Kind::LowPass, [seconds](double t) { return static_cast<float>(600.0 + 4000.0 * std::exp(-3.0 * t / seconds)); }, 1.2f);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::tanh(out[i] * 0.8f);
  return out;
}

// Caught in the open: a dissonant orchestral stab with a boom under it.
Buffer caughtSting(engine::Random& r) {
  Buffer out(3.0);
  layer(out, cluster({45, 46, 51, 57, 58, 63}, 3.0, 0.0), 1.0f);
  layer(out, thump(45.0, 0.6, 0.4), 0.8f);
  layer(out, burst(r, 0.002, 0.05, Kind::BandPass, 2500.0f, 0.5f), 0.5f);
  return out;
}

// The nightmare catch: deeper, with a shrill cluster above that sags in pitch.
Buffer caughtStingNightmare(engine::Random& r) {
  Buffer out(4.0);
  layer(out, cluster({33, 34, 39, 45, 46}, 4.0, 1.0), 1.0f);
  layer(out, cluster({88, 89, 94}, 3.5, 1.5), 0.45f);
  layer(out, thump(36.0, 0.6, 0.6), 0.9f);
  layer(out, burst(r, 0.002, 0.08, Kind::BandPass, 1800.0f, 0.5f), 0.5f);
  return out;
}

// Found under the bed: a dissonant string stab that climbs as it fades, a shrill cluster swelling
// and climbing faster above it, over a low boom; faded out to silence by its end.
Buffer bedCaught(engine::Random& r) {
  const double length = 2.1;
  Buffer out(length);
  layer(out, cluster({50, 51, 56, 62, 63}, length, -3.0), 1.0f);
  Buffer shriek = cluster({79, 80, 85}, length, -7.0);
  shape(shriek, [](double t) { return static_cast<float>(std::min(1.0, 0.3 + t / 0.6)); });
  layer(out, shriek, 0.4f);
  layer(out, thump(38.0, 0.6, 0.4), 0.85f);
  layer(out, burst(r, 0.002, 0.04, Kind::BandPass, 2200.0f, 0.5f), 0.45f);
  shape(out, [length](double t) { return swell(t, length, 0.0, 0.7); });
  return out;
}

// A body landing flat on the floor, with a smaller bounce after it.
Buffer fallThud(engine::Random& r) {
  Buffer out(0.9);
  layer(out, thump(55.0, 0.5, 0.15), 1.0f);
  layer(out, burst(r, 0.003, 0.08, Kind::LowPass, 250.0f, 0.7f), 0.6f);
  layer(out, strike(r, {{120.0, 1.0f, 0.12}, {260.0, 0.6f, 0.08}, {470.0, 0.3f, 0.05}}, 0.5), 0.4f);
  layer(out, thump(65.0, 0.6, 0.06), 0.35f, 0.18);
  return out;
}

// Both feet landing from a jump, a moment apart.
Buffer jumpLand(engine::Random& r) {
  Buffer out(0.4);
  layer(out, thump(75.0, 0.6, 0.06), 0.9f);
  layer(out, thump(82.0, 0.6, 0.05), 0.6f, 0.04);
  layer(out, burst(r, 0.002, 0.03, Kind::BandPass, 600.0f, 0.8f), 0.4f);
  return out;
}

// One beat of a heart, lub then dub, as a one-second loop.
Buffer heartbeat(engine::Random& r) {
  Buffer out(1.0, true);
  layer(out, thump(55.0, 0.7, 0.06), 1.0f, 0.05);
  layer(out, burst(r, 0.005, 0.03, Kind::LowPass, 180.0f, 0.7f), 0.3f, 0.05);
  layer(out, thump(48.0, 0.7, 0.05), 0.7f, 0.33);
  return out;
}

// Air rushing past: noise through a band that sweeps up and back down.
Buffer whoosh(engine::Random& r) {
  const double length = 0.7;
  Buffer out = noise(r, length);
  filter(out, Kind::BandPass, [length](double t) {
    const double s = std::sin(std::numbers::pi * t / length);
    return static_cast<float>(300.0 + 2200.0 * s * s);
  }, 2.0f);
  shape(out, [length](double t) { return swell(t, length, length * 0.35, length * 0.5); });
  return out;
}

}  // namespace

void addHitSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"day_title", false, 0.9f, dayTitle});
  list.push_back({"caught_sting", false, 0.98f, caughtSting});
  list.push_back({"caught_sting_nightmare", false, 0.98f, caughtStingNightmare});
  list.push_back({"bed_caught", false, 0.98f, bedCaught});
  list.push_back({"fall_thud", false, 0.9f, fallThud});
  list.push_back({"jump_land", false, 0.7f, jumpLand});
  list.push_back({"heartbeat", true, 0.85f, heartbeat});
  list.push_back({"whoosh", false, 0.6f, whoosh});
}

}  // namespace soundgen
