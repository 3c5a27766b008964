// Hiding: crouching and standing up on the boards, sliding under a bed and crawling out, climbing
// into a coffin and out of it, getting into the old car and out of it.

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

// A knee (or a hand) put down on a floorboard: a soft knock and the board's short ring.
Buffer knee(engine::Random& r, double pitch) {
  Buffer out(0.4);
  layer(out, thump(85.0 * pitch, 0.65, 0.04), 1.0f);
  layer(out, strike(r, {{170.0 * pitch, 1.0f, 0.06}, {395.0 * pitch, 0.55f, 0.04}, {720.0 * pitch, 0.25f, 0.025}}, 0.3),
        0.5f);
  layer(out, burst(r, 0.002, 0.02, Kind::LowPass, 800.0f, 0.7f), 0.35f);
  return out;
}

// A board giving under shifting weight: a slow, low creak that rises and settles.
Buffer boardEase(engine::Random& r, double seconds, float lowHz) {
  return creak(r, seconds, [seconds](double t) { return static_cast<float>(22.0 + 45.0 * std::sin(kPi * t / seconds)); },
               {lowHz, lowHz * 2.2f, lowHz * 3.6f}, 16.0f);
}

// A body or a hand dragged over boards: dark friction noise pushed in uneven shoves, with the
// grain of the wood in a brighter band over it.
Buffer slide(engine::Random& r, double seconds, float hz) {
  RandomCurve push(r, seconds, 0.12, 0.2f, 1.0f, false);
  Buffer body = noise(r, seconds);
  filter(body, Kind::BandPass, [&push, hz](double t) { return hz * (0.8f + 0.4f * push.at(t)); }, 0.7f);
  Buffer grain = noise(r, seconds);
  filter(grain, Kind::BandPass, hz * 3.0f, 1.5f);
  body.mix(grain, 0.0, 0.3f);
  shape(body, [&push, seconds](double t) { return push.at(t) * swell(t, seconds, 0.006, seconds * 0.4); });
  return body;
}

// Something hard rubbed along wood: quick stick-slip judders through the board's resonances.
Buffer scrape(engine::Random& r, double seconds, float hz) {
  Buffer out(seconds);
  layer(out, creak(r, seconds, [seconds](double t) { return static_cast<float>(140.0 + 90.0 * t / seconds); },
                   {hz, hz * 1.9f, hz * 3.1f}, 5.0f),
        1.0f);
  layer(out, slide(r, seconds, hz * 1.5f), 0.6f);
  return out;
}

// Bed springs pressed once: a thin metal squeak.
Buffer springCreak(engine::Random& r, double seconds) {
  return creak(r, seconds, [seconds](double t) { return static_cast<float>(70.0 + 80.0 * std::sin(kPi * t / seconds)); },
               {1500.0f, 2450.0f, 3650.0f}, 40.0f);
}

// A spring let go: a tone that drops as it starts and wobbles, with two close partials beating.
Buffer springTwang(engine::Random& r) {
  const double length = 1.0;
  Buffer out(length);
  Oscillator tone(Oscillator::Wave::Triangle);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    const double hz = 310.0 * (1.0 + 0.35 * std::exp(-t / 0.03)) * (1.0 + 0.015 * std::sin(2.0 * kPi * 11.0 * t));
    out[i] = tone.next(hz) * hit(t, 0.002, 0.14);
  }
  filter(out, Kind::LowPass, 2500.0f, 0.7f);
  layer(out, strike(r, {{1240.0, 1.0f, 0.12}, {1262.0, 0.8f, 0.12}, {2730.0, 0.4f, 0.07}}, 0.8), 0.4f);
  return out;
}

// A wooden box ringing under a heavy blow: the deep thud of its lid, the hollow modes of the
// box and a smaller knock as the lid bounces and settles.
Buffer hollowThud(engine::Random& r) {
  Buffer out(1.6);
  const std::vector<Mode> box{{82.0, 1.0f, 0.2}, {137.0, 0.8f, 0.15}, {228.0, 0.55f, 0.1}, {371.0, 0.35f, 0.07},
                              {605.0, 0.2f, 0.045}};
  layer(out, thump(52.0, 0.6, 0.11), 1.0f);
  layer(out, strike(r, box, 1.5), 0.9f);
  layer(out, burst(r, 0.002, 0.04, Kind::LowPass, 450.0f, 0.6f), 0.45f);
  layer(out, strike(r, box, 0.8), 0.3f, 0.085);
  return out;
}

// An old car's door latch: a click of the handle and a dull metal clack.
Buffer latch(engine::Random& r) {
  Buffer out(0.3);
  layer(out, strike(r, {{2150.0, 1.0f, 0.015}, {3350.0, 0.6f, 0.01}, {4800.0, 0.35f, 0.008}}, 0.1), 0.7f);
  layer(out, strike(r, {{780.0, 1.0f, 0.03}, {1420.0, 0.6f, 0.02}}, 0.2), 1.0f, 0.025);
  return out;
}

// A stiff car-door hinge: a short, dry metal groan.
Buffer hingeGroan(engine::Random& r, double seconds) {
  return creak(r, seconds, [seconds](double t) { return static_cast<float>(45.0 + 55.0 * std::sin(kPi * t / seconds)); },
               {880.0f, 1950.0f, 3050.0f}, 28.0f);
}

// The heavy door meeting the body: a low boom, the steel panel ringing and the latch snapping
// home; `force` from 0 (pushed to) to 1 (slammed).
Buffer doorSlam(engine::Random& r, float force) {
  Buffer out(1.0);
  layer(out, thump(46.0, 0.55, 0.09), 1.0f);
  layer(out, strike(r, {{142.0, 1.0f, 0.13}, {236.0, 0.7f, 0.1}, {398.0, 0.5f, 0.07}, {661.0, 0.35f, 0.05},
                        {1127.0, 0.2f, 0.03}},
                    0.9),
        0.5f + 0.3f * force);
  layer(out, burst(r, 0.002, 0.03, Kind::LowPass, 600.0f + 900.0f * force, 0.6f), 0.4f);
  layer(out, strike(r, {{2050.0, 1.0f, 0.025}, {3250.0, 0.6f, 0.018}, {1480.0, 0.5f, 0.03}}, 0.2), 0.35f, 0.012);
  return out;
}

// Down on one knee: the clothes move, the knee meets the board and the board answers.
Buffer crouchDown(engine::Random& r) {
  Buffer out(0.6);
  layer(out, rustle(r, 0.45), 0.55f);
  layer(out, knee(r, 1.0), 1.0f, 0.17);
  layer(out, boardEase(r, 0.3, 470.0f), 0.3f, 0.2);
  return out;
}

// Up again: the clothes move and the board eases as the weight comes off it.
Buffer standUp(engine::Random& r) {
  Buffer out(0.8);
  layer(out, rustle(r, 0.5), 0.7f);
  layer(out, boardEase(r, 0.6, 430.0f), 1.0f, 0.12);
  return out;
}

// Down on the boards and in under the bed: a knee, the long slide of the body, and the springs
// overhead creaking once as a shoulder bumps them.
Buffer underBed(engine::Random& r) {
  Buffer out(1.4);
  layer(out, knee(r, 0.9), 0.8f);
  layer(out, slide(r, 1.2, 520.0f), 1.0f, 0.06);
  layer(out, rustle(r, 0.9), 0.35f, 0.1);
  layer(out, knee(r, 1.15), 0.35f, 0.55);
  layer(out, springCreak(r, 0.45), 0.6f, 0.8);
  return out;
}

// Out from under the bed: a hand scrapes over the boards, the body drags after it and a
// spring overhead twangs as the bed is pushed against.
Buffer fromBed(engine::Random& r) {
  Buffer out(1.7);
  layer(out, scrape(r, 0.5, 380.0f), 0.8f);
  layer(out, slide(r, 0.8, 560.0f), 0.7f, 0.2);
  layer(out, springTwang(r), 0.75f, 0.7);
  layer(out, knee(r, 1.05), 0.5f, 0.95);
  return out;
}

// Into the coffin: the clothes and a knee against its hollow side, the body settling into it,
// then the heavy lid dropping shut over you.
Buffer coffinIn(engine::Random& r) {
  Buffer out(2.3);
  layer(out, rustle(r, 0.7), 0.3f);
  layer(out, strike(r, {{118.0, 1.0f, 0.1}, {196.0, 0.7f, 0.07}, {330.0, 0.4f, 0.05}}, 0.4), 0.3f, 0.004);
  layer(out, knee(r, 0.75), 0.35f, 0.35);
  layer(out, slide(r, 0.35, 420.0f), 0.2f, 0.5);
  layer(out, hollowThud(r), 1.0f, 1.0);
  return out;
}

// Out of the coffin: the lid lifts off its seat, groans up on old iron hinges, then scrapes
// against the side as you climb out.
Buffer coffinOut(engine::Random& r) {
  Buffer out(2.15);
  layer(out, strike(r, {{240.0, 1.0f, 0.05}, {520.0, 0.6f, 0.03}, {910.0, 0.3f, 0.02}}, 0.25), 0.3f);
  layer(out, creak(r, 1.3, [](double t) { return static_cast<float>(16.0 + 34.0 * std::min(t / 0.9, 1.0)); },
                   {610.0f, 1320.0f, 2240.0f, 3150.0f}, 24.0f),
        1.0f, 0.04);
  layer(out, scrape(r, 0.55, 300.0f), 0.55f, 1.3);
  layer(out, knee(r, 0.8), 0.3f, 1.8);
  return out;
}

// The car door worked once: the latch, the hinge groaning for `swing` seconds as it opens, the
// clothes as you climb through, and the door shut at `shutAt` with `force` (see doorSlam).
Buffer carDoor(engine::Random& r, double swing, double shutAt, float force) {
  Buffer out(shutAt + 0.85);
  layer(out, latch(r), 0.5f);
  layer(out, hingeGroan(r, swing), 0.35f, 0.06);
  layer(out, rustle(r, 0.35), 0.15f, swing + 0.05);
  layer(out, doorSlam(r, force), 1.0f, shutAt);
  return out;
}

// Into the car: the door opened a little and slammed shut after you.
Buffer carIn(engine::Random& r) { return carDoor(r, 0.35, 0.85, 1.0f); }

// Out of the car: the door swung wide and pushed shut behind you.
Buffer carOut(engine::Random& r) { return carDoor(r, 0.65, 1.15, 0.5f); }

}  // namespace

void addHidingSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"crouch_down", false, 0.5f, crouchDown});
  list.push_back({"stand_up", false, 0.45f, standUp});
  list.push_back({"under_bed", false, 0.55f, underBed});
  list.push_back({"from_bed", false, 0.55f, fromBed});
  list.push_back({"coffin_in", false, 0.85f, coffinIn});
  list.push_back({"coffin_out", false, 0.7f, coffinOut});
  list.push_back({"car_in", false, 0.85f, carIn});
  list.push_back({"car_out", false, 0.75f, carOut});
}

}  // namespace soundgen
