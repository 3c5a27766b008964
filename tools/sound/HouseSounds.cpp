// The house: creaking boards and doors, a door shutting, a locked door rattled, the clock's
// tick-tock and its bell, the bed's springs.

#include <cmath>
#include <numbers>

#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;
constexpr double kPi = std::numbers::pi;

Buffer floorCreak(engine::Random& r) {
  Buffer out(0.85);
  layer(out, creak(r, 0.8, [](double t) { return static_cast<float>(35.0 + 65.0 * std::sin(kPi * t / 0.8)); },
                   {520.0f, 1150.0f, 1900.0f}, 18.0f),
        1.0f);
  return out;
}

// The latch lets go, then the hinge groans as the door swings.
Buffer doorCreakOpen(engine::Random& r) {
  Buffer out(1.9);
  layer(out, strike(r, {{2200.0, 1.0f, 0.015}, {3400.0, 0.6f, 0.01}}, 0.05), 0.35f);
  layer(out, creak(r, 1.6, [](double t) { return static_cast<float>(28.0 + 70.0 * std::sin(kPi * std::min(t / 1.3, 1.0))); },
                   {380.0f, 850.0f, 1400.0f, 2300.0f}, 22.0f),
        1.0f, 0.12);
  return out;
}

// The door hits its frame (a low wooden boom) and the latch clicks home.
Buffer doorClose(engine::Random& r) {
  Buffer out(0.8);
  layer(out, thump(65.0, 0.7, 0.12), 1.0f);
  layer(out, burst(r, 0.002, 0.06, Kind::LowPass, 500.0f, 0.8f), 0.5f);
  layer(out, strike(r, {{95.0, 1.0f, 0.2}, {210.0, 0.7f, 0.15}, {380.0, 0.4f, 0.1}, {640.0, 0.25f, 0.06}}, 0.6), 0.5f);
  layer(out, strike(r, {{1800.0, 1.0f, 0.03}, {2900.0, 0.7f, 0.02}, {4100.0, 0.4f, 0.015}}, 0.1), 0.25f, 0.05);
  return out;
}

// A handle yanked against a locked latch: a few quick metal clacks on wood.
Buffer doorLocked(engine::Random& r) {
  Buffer out(0.7);
  for (double at : {0.0, 0.12, 0.22, 0.36}) {
    const float gain = r.range(0.6f, 1.0f);
    layer(out, strike(r, {{1500.0, 1.0f, 0.04}, {2350.0, 0.7f, 0.03}, {3700.0, 0.4f, 0.02}}, 0.15), 0.6f * gain, at);
    layer(out, thump(140.0, 0.7, 0.02), 0.5f * gain, at);
    layer(out, burst(r, 0.001, 0.01, Kind::BandPass, 2500.0f, 1.0f), 0.3f * gain, at);
  }
  return out;
}

// Two seconds of tick-tock: a bright tick, then a darker tock with the case resonating.
Buffer clockTick(engine::Random& r) {
  Buffer out(2.0, true);
  layer(out, strike(r, {{2900.0, 1.0f, 0.012}, {4300.0, 0.7f, 0.01}, {6100.0, 0.4f, 0.008}}, 0.1), 1.0f);
  layer(out, strike(r, {{2100.0, 1.0f, 0.015}, {3300.0, 0.6f, 0.012}, {700.0, 0.5f, 0.03}, {1100.0, 0.4f, 0.025}}, 0.15),
        0.9f, 1.0);
  return out;
}

// An alarm bell: a hammer beating a bell about 18 times a second, then the ring dying away.
Buffer clockRing(engine::Random& r) {
  const std::vector<Mode> bell{{1250.0, 1.0f, 0.7}, {1862.0, 0.6f, 0.5}, {2500.0, 0.5f, 0.4}, {3037.0, 0.3f, 0.3},
                               {3625.0, 0.2f, 0.25}};
  Buffer hammer(2.4);
  for (double at = 0.0; at < 2.4; at += 1.0 / 18.0) {
    const auto i = static_cast<std::size_t>(at * kSampleRate);
    hammer[i] = r.range(0.7f, 1.0f);
  }
  Buffer out(4.6);
  layer(out, ring(hammer, bell, 2.2), 1.0f);
  return out;
}

// Bed springs pressed down and let up: two metallic squeaks over a wooden knock.
Buffer bedCreak(engine::Random& r) {
  Buffer out(1.0);
  layer(out, thump(90.0, 0.7, 0.05), 0.5f);
  auto squeak = [](double length) {
    return [length](double t) { return static_cast<float>(60.0 + 90.0 * std::sin(kPi * t / length)); };
  };
  layer(out, creak(r, 0.4, squeak(0.4), {1700.0f, 2600.0f, 3900.0f}, 40.0f), 1.0f);
  layer(out, creak(r, 0.35, squeak(0.35), {1650.0f, 2550.0f, 3800.0f}, 40.0f), 0.7f, 0.5);
  return out;
}

}  // namespace

void addHouseSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"floor_creak", false, 0.6f, floorCreak});
  list.push_back({"door_creak_open", false, 0.6f, doorCreakOpen});
  list.push_back({"door_close", false, 0.85f, doorClose});
  list.push_back({"door_locked", false, 0.7f, doorLocked});
  list.push_back({"clock_tick", true, 0.8f, clockTick});
  list.push_back({"clock_ring", false, 0.7f, clockRing});
  list.push_back({"bed_creak", false, 0.6f, bedCreak});
}

}  // namespace soundgen
