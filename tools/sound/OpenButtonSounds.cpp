// What the open button sets going besides the doors: the microwave's door, the fan's blades on a
// hand, the guillotine's drop, the secret door's button, the garage port, the locked trunk, the
// car's loose door, the sauna's heater switch and door bar, the sliding bookshelf, the crow's
// peck, its cage door and the duct's grille.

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

// Noise `seconds` long through a band that sweeps as `hz(t)` says, loud as `gain(t)` says: a
// scrape of wood or metal dragged over something.
Buffer scrape(engine::Random& r, double seconds, const Curve& hz, float q, const Curve& gain) {
  Buffer out = noise(r, seconds);
  filter(out, Kind::BandPass, hz, q);
  shape(out, gain);
  return out;
}

// The microwave's door: the latch pops, and the light door swings out with a small squeak.
Buffer microwaveDoor(engine::Random& r) {
  Buffer out(0.6);
  layer(out, clack(r, 1900.0, 0.01), 1.0f);
  layer(out, thump(180.0, 0.6, 0.02), 0.5f);
  layer(out, hinge(r, 0.3, 60.0f, {1800.0f, 3100.0f}, 30.0f), 0.35f, 0.08);
  return out;
}

// A hand in the fan: the blades chop into it three times as it jerks back, over a wet thud.
Buffer fanHurt(engine::Random& r) {
  Buffer out(0.7);
  for (int i = 0; i < 3; ++i) layer(out, clack(r, 820.0 - 90.0 * i, 0.015), 0.9f - 0.2f * i, 0.05 * i);
  layer(out, thump(110.0, 0.5, 0.05), 0.8f, 0.02);
  layer(out, burst(r, 0.002, 0.08, Kind::LowPass, 900.0f, 0.7f), 0.5f, 0.02);
  return out;
}

// The guillotine let go: the lever's knock, the blade hissing down its grooves and its heavy
// blow on the block.
Buffer guillotineDrop(engine::Random& r) {
  Buffer out(1.4);
  layer(out, clunk(r, 90.0, 0.04), 0.6f);
  layer(out, scrape(r, 0.3, [](double t) { return static_cast<float>(1800.0 + 4000.0 * t); }, 4.0f,
                    [](double t) { return swell(t, 0.3, 0.02, 0.02); }),
        0.5f, 0.05);
  layer(out, clunk(r, 60.0, 0.08), 1.0f, 0.35);
  layer(out, clack(r, 640.0, 0.05), 0.5f, 0.35);
  return out;
}

// A hidden catch clicking free behind a shelf.
Buffer secretClick(engine::Random& r) {
  Buffer out(0.4);
  layer(out, clack(r, 1350.0, 0.012), 1.0f);
  layer(out, clack(r, 980.0, 0.01), 0.6f, 0.09);
  layer(out, thump(140.0, 0.7, 0.02), 0.4f, 0.09);
  return out;
}

// The garage port rolling up: its catch knocks free, its slats rattle in the rails over a long
// rumble, and it stops with a clunk at the top.
Buffer garagePortOpen(engine::Random& r) {
  Buffer out(3.1);
  layer(out, clack(r, 520.0, 0.02), 0.5f);
  Buffer rumble = noise(r, 2.5);
  filter(rumble, Kind::LowPass, 220.0f, 0.7f);
  shape(rumble, [](double t) {
    return swell(t, 2.5, 0.2, 0.3) * static_cast<float>(0.6 + 0.4 * std::sin(2.0 * kPi * 7.0 * t));
  });
  layer(out, rumble, 0.8f);
  for (int i = 0; i < 14; ++i) layer(out, clack(r, 700.0 + 40.0 * (i % 4), 0.01), 0.3f, 0.1 + 0.17 * i);
  layer(out, clunk(r, 80.0, 0.06), 1.0f, 2.45);
  return out;
}

// The trunk's handle pulled against its lock: two short metal clacks and a tick of the catch.
Buffer trunkLocked(engine::Random& r) {
  Buffer out(0.45);
  layer(out, clunk(r, 130.0, 0.025), 1.0f);
  layer(out, clunk(r, 140.0, 0.02), 0.8f, 0.14);
  layer(out, clack(r, 2100.0, 0.006), 0.4f, 0.26);
  return out;
}

// A loose car door wrenched off its last hinge: a jolt, the hinge's metal groan, then the
// door's crash.
Buffer carDoorBreak(engine::Random& r) {
  Buffer out(1.3);
  layer(out, clack(r, 760.0, 0.015), 0.4f);
  layer(out, hinge(r, 0.5, 30.0f, {420.0f, 980.0f, 1700.0f}, 25.0f), 0.6f);
  layer(out, clunk(r, 85.0, 0.09), 1.0f, 0.5);
  layer(out, crackle(r, 0.3, 18, 3400.0f), 0.35f, 0.52);
  return out;
}

// The sauna heater's switch: a stiff lever snapping over.
Buffer heaterSwitch(engine::Random& r) {
  Buffer out(0.3);
  layer(out, clack(r, 1500.0, 0.008), 1.0f);
  layer(out, thump(200.0, 0.7, 0.015), 0.6f, 0.002);
  return out;
}

// The sauna door's wooden bar let go from its catch and dropped into its iron brackets.
Buffer saunaBarDrop(engine::Random& r) {
  Buffer out(0.9);
  layer(out, clack(r, 1100.0, 0.01), 0.3f);
  layer(out, scrape(r, 0.4, [](double t) { return static_cast<float>(700.0 - 300.0 * t); }, 2.0f,
                    [](double t) { return swell(t, 0.4, 0.05, 0.05); }),
        0.3f);
  layer(out, strike(r, {{190.0, 1.0f, 0.05}, {430.0, 0.6f, 0.03}, {770.0, 0.3f, 0.02}}, 0.4), 1.0f, 0.4);
  layer(out, clack(r, 900.0, 0.02), 0.4f, 0.4);
  return out;
}

// The bookshelf sliding aside on the floor: the catch behind it knocks free, then a long, uneven
// wooden drag that settles with a soft bump.
Buffer bookshelfSlide(engine::Random& r) {
  Buffer out(3.3);
  layer(out, strike(r, {{240.0, 1.0f, 0.04}, {560.0, 0.5f, 0.03}}, 0.3), 1.0f);
  layer(out, scrape(r, 2.8, [](double t) { return static_cast<float>(420.0 + 80.0 * std::sin(2.0 * kPi * 0.7 * t)); }, 1.5f,
                    [](double t) {
                      return swell(t, 2.8, 0.3, 0.4) * static_cast<float>(0.7 + 0.3 * std::sin(2.0 * kPi * 3.0 * t));
                    }),
        0.6f, 0.05);
  layer(out, creak(r, 2.4, [](double) { return 25.0f; }, {300.0f, 720.0f}, 15.0f), 0.3f, 0.2);
  layer(out, thump(90.0, 0.7, 0.04), 0.35f, 2.8);
  return out;
}

// The crow pecking a hand: a harsh caw (a buzzing voice falling in pitch) over a beat of wings
// and the peck's sharp knock.
Buffer crowAttack(engine::Random& r) {
  Buffer out(0.9);
  Buffer caw(0.45);
  Oscillator voice(Oscillator::Wave::Square);
  for (std::size_t i = 0; i < caw.size(); ++i) {
    const double t = Buffer::time(i);
    caw[i] = voice.next(620.0 - 260.0 * t / 0.45) * swell(t, 0.45, 0.02, 0.15);
  }
  filter(caw, Kind::BandPass, 1400.0f, 2.0f);
  layer(out, caw, 0.9f, 0.05);
  for (int i = 0; i < 4; ++i) layer(out, burst(r, 0.01, 0.04, Kind::LowPass, 700.0f, 0.7f), 0.4f, 0.1 * i);
  layer(out, clack(r, 2400.0, 0.006), 0.7f);
  return out;
}

// The wire door of the crow's cage swinging open on a rusty little hinge.
Buffer cageDoor(engine::Random& r) {
  Buffer out(0.7);
  layer(out, clack(r, 2600.0, 0.008), 0.5f);
  layer(out, hinge(r, 0.55, 45.0f, {2200.0f, 3600.0f}, 40.0f), 1.0f, 0.03);
  return out;
}

// The duct's iron grille pushed out of its frame: a jolt, a grating scrape and its clank on the
// boards.
Buffer grilleMove(engine::Random& r) {
  Buffer out(1.0);
  layer(out, clack(r, 1700.0, 0.01), 0.4f);
  layer(out, scrape(r, 0.6, [](double t) { return static_cast<float>(2200.0 + 900.0 * t); }, 6.0f,
                    [](double t) { return swell(t, 0.6, 0.05, 0.1); }),
        0.7f);
  layer(out, clunk(r, 150.0, 0.05), 1.0f, 0.62);
  return out;
}

}  // namespace

void addOpenButtonSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"microwave_door", false, 0.55f, microwaveDoor});
  list.push_back({"fan_hurt", false, 0.75f, fanHurt});
  list.push_back({"guillotine_drop", false, 0.8f, guillotineDrop});
  list.push_back({"secret_click", false, 0.55f, secretClick});
  list.push_back({"garage_port_open", false, 0.7f, garagePortOpen});
  list.push_back({"trunk_locked", false, 0.6f, trunkLocked});
  list.push_back({"car_door_break", false, 0.75f, carDoorBreak});
  list.push_back({"heater_switch", false, 0.55f, heaterSwitch});
  list.push_back({"sauna_bar_drop", false, 0.7f, saunaBarDrop});
  list.push_back({"bookshelf_slide", false, 0.65f, bookshelfSlide});
  list.push_back({"crow_attack", false, 0.7f, crowAttack});
  list.push_back({"cage_door", false, 0.55f, cageDoor});
  list.push_back({"grille_move", false, 0.65f, grilleMove});
}

}  // namespace soundgen
