// Tools used on things: a cable cut, the safe tried and opened, the gun cabinet unlocked, the
// camera smashed, the battery set in, a part fitted on its axle, the melon set down and the
// old lever pulled.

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
constexpr double kPi = std::numbers::pi;

// Mains hum `seconds` long: a buzzing square at `hz` softened by a low-pass, its pitch sagging
// by `sag` toward the end, loud as `gain(t)` says.
Buffer hum(double seconds, double hz, double sag, const Curve& gain) {
  Buffer out(seconds);
  Oscillator tone(Oscillator::Wave::Square);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    out[i] = tone.next(hz * (1.0 - sag * t / seconds)) * gain(t);
  }
  filter(out, Kind::LowPass, static_cast<float>(hz * 6.0), 0.7f);
  return out;
}

// A dry click of a small mechanism (a key, a contact): a bright tick with a short ring.
Buffer tick(engine::Random& r, double hz) {
  return strike(r, {{hz, 1.0f, 0.008}, {hz * 1.47, 0.6f, 0.006}, {hz * 0.52, 0.4f, 0.012}}, 0.08);
}

// The wire cutter through a thick cable: the jaws' sharp snap as the strands part, and a short
// crackle of sparks after it.
Buffer cableCut(engine::Random& r) {
  Buffer out(0.4);
  layer(out, burst(r, 0.0005, 0.004, Kind::HighPass, 2500.0f, 0.7f), 1.0f);
  layer(out, clack(r, 2300.0, 0.03), 0.8f);
  layer(out, thump(240.0, 0.6, 0.01), 0.3f);
  layer(out, crackle(r, 0.2, 24, 5200.0f), 0.4f, 0.02);
  return out;
}

// A heavy safe tried while locked: the door's dull clunk against the bolts, then the handle
// rattling in its play.
Buffer safeLocked(engine::Random& r) {
  Buffer out(0.5);
  layer(out, clunk(r, 75.0, 0.05), 1.0f);
  for (int i = 0; i < 3; ++i) layer(out, clack(r, 980.0 + 90.0 * i, 0.012), 0.35f - 0.08f * i, 0.13 + 0.07 * i);
  return out;
}

// The safe unlocked and swung open: the bolts clack back, and the heavy door groans low on its
// hinges.
Buffer safeOpen(engine::Random& r) {
  Buffer out(1.2);
  layer(out, clunk(r, 120.0, 0.03), 0.7f);
  layer(out, clack(r, 1450.0, 0.02), 1.0f, 0.004);
  layer(out, hinge(r, 0.9, 26.0f, {240.0f, 530.0f, 910.0f}, 22.0f), 0.55f, 0.15);
  return out;
}

// The gun cabinet unlocked and opened: the key clicks round in the lock, and the wooden door
// creaks out.
Buffer cabinetOpen(engine::Random& r) {
  Buffer out(0.9);
  layer(out, tick(r, 2900.0), 0.7f);
  layer(out, tick(r, 2200.0), 1.0f, 0.07);
  layer(out, hinge(r, 0.65, 30.0f, {430.0f, 940.0f, 1650.0f}, 12.0f), 0.5f, 0.17);
  return out;
}

// The hammer through a small plastic camera: the case cracks, shards skitter away, and the
// electronics buzz, stutter and die.
Buffer cameraSmash(engine::Random& r) {
  Buffer out(0.8);
  layer(out, burst(r, 0.0005, 0.012, Kind::HighPass, 1200.0f, 0.7f), 1.0f);
  layer(out, strike(r, {{1320.0, 1.0f, 0.02}, {2270.0, 0.7f, 0.015}, {3480.0, 0.5f, 0.01}}, 0.15), 0.7f);
  layer(out, thump(160.0, 0.6, 0.02), 0.5f);
  layer(out, crackle(r, 0.35, 14, 3200.0f), 0.35f, 0.03);
  RandomCurve stutter(r, 0.6, 0.03, 0.0f, 1.0f, false);
  Buffer dying = hum(0.6, 120.0, 0.3, [&stutter](double t) {
    const float s = stutter.at(t);
    return static_cast<float>(std::exp(-t / 0.18)) * s * s * swell(t, 0.6, 0.01, 0.3);
  });
  layer(out, dying, 0.3f, 0.08);
  return out;
}

// A heavy battery set into its metal holder: a solid thunk, the two terminals clicking onto
// their contacts, and a faint hum as the current starts.
Buffer batteryPlace(engine::Random& r) {
  Buffer out(0.7);
  layer(out, clunk(r, 95.0, 0.035), 1.0f);
  layer(out, tick(r, 1800.0), 0.4f, 0.14);
  layer(out, tick(r, 1950.0), 0.35f, 0.22);
  layer(out, hum(0.4, 100.0, 0.0, [](double t) { return swell(t, 0.4, 0.15, 0.2); }), 0.12f, 0.27);
  return out;
}

// A metal part pushed onto its axle: the bore scraping over the shaft, then the firm clack as
// it seats.
Buffer partFit(engine::Random& r) {
  Buffer out(0.5);
  Buffer scrape = noise(r, 0.16);
  filter(scrape, Kind::BandPass, [](double t) { return static_cast<float>(2600.0 + 3000.0 * t); }, 3.0f);
  shape(scrape, [](double t) { return swell(t, 0.16, 0.003, 0.03) * static_cast<float>(0.6 + 0.4 * std::sin(2.0 * kPi * 45.0 * t)); });
  layer(out, scrape, 0.35f);
  layer(out, creak(r, 0.16, [](double) { return 110.0f; }, {1700.0f, 3100.0f}, 25.0f), 0.2f);
  layer(out, clunk(r, 180.0, 0.025), 0.6f, 0.15);
  layer(out, clack(r, 1250.0, 0.03), 1.0f, 0.15);
  return out;
}

// A melon set down on a wooden table: a soft, heavy thud, and a small roll before it settles.
Buffer melonPlace(engine::Random& r) {
  Buffer out(0.4);
  layer(out, thump(80.0, 0.75, 0.03), 1.0f);
  layer(out, burst(r, 0.002, 0.015, Kind::LowPass, 450.0f, 0.7f), 0.5f);
  layer(out, strike(r, {{190.0, 1.0f, 0.03}, {410.0, 0.5f, 0.02}}, 0.2), 0.25f);
  Buffer roll = noise(r, 0.25);
  filter(roll, Kind::LowPass, 300.0f, 0.7f);
  shape(roll, [](double t) { return swell(t, 0.25, 0.03, 0.15) * static_cast<float>(0.5 + 0.5 * std::sin(2.0 * kPi * 9.0 * t)); });
  layer(out, roll, 0.2f, 0.05);
  layer(out, thump(90.0, 0.8, 0.015), 0.25f, 0.2);
  return out;
}

// An old iron lever pulled down: it gives with a knock, its rusty pivot squeals as it goes
// and it stops with a hard clunk.
Buffer leverPull(engine::Random& r) {
  Buffer out(0.9);
  layer(out, clack(r, 620.0, 0.02), 0.3f);
  layer(out, creak(r, 0.5, [](double t) { return static_cast<float>(40.0 + 120.0 * t); },
                   {1150.0f, 2050.0f, 3300.0f}, 35.0f),
        0.5f, 0.02);
  layer(out, clunk(r, 70.0, 0.06), 1.0f, 0.52);
  layer(out, clack(r, 510.0, 0.04), 0.55f, 0.52);
  return out;
}

}  // namespace

void addTargetSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"cable_cut", false, 0.6f, cableCut});
  list.push_back({"safe_locked", false, 0.7f, safeLocked});
  list.push_back({"safe_open", false, 0.7f, safeOpen});
  list.push_back({"cabinet_open", false, 0.55f, cabinetOpen});
  list.push_back({"camera_smash", false, 0.7f, cameraSmash});
  list.push_back({"battery_place", false, 0.6f, batteryPlace});
  list.push_back({"part_fit", false, 0.6f, partFit});
  list.push_back({"melon_place", false, 0.6f, melonPlace});
  list.push_back({"lever_pull", false, 0.75f, leverPull});
}

}  // namespace soundgen
