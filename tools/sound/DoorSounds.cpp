// The door family's own sounds: a lock giving way, a drawer sliding out and back in, a small
// cupboard or cabinet door, the secret door's shelf swinging open, and the tunnel's stone door
// grinding along its slot with its plate.

#include <cmath>
#include <numbers>

#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;
constexpr double kPi = std::numbers::pi;

// A bolt drawn back in a worn lock (two dry clicks), then the hinge's groan.
Buffer doorUnlock(engine::Random& r) {
  Buffer out(1.9);
  for (double at : {0.0, 0.16}) {
    layer(out, strike(r, {{1900.0, 1.0f, 0.03}, {2700.0, 0.6f, 0.02}, {4200.0, 0.3f, 0.015}}, 0.12), 0.6f, at);
    layer(out, thump(180.0, 0.6, 0.02), 0.4f, at);
  }
  layer(out, creak(r, 1.4, [](double t) { return static_cast<float>(30.0 + 60.0 * std::sin(kPi * std::min(t / 1.1, 1.0))); },
                   {420.0f, 900.0f, 1500.0f}, 20.0f),
        0.9f, 0.35);
  return out;
}

// Wood rubbing on wood runners for `seconds`, ending on a soft knock when it ends `home`.
Buffer drawerSlide(engine::Random& r, double seconds, bool home) {
  Buffer out(seconds + 0.3);
  Buffer rub = burst(r, 0.05, seconds * 0.6, Kind::BandPass, 700.0f, 1.4f);
  layer(out, rub, 0.7f);
  layer(out, creak(r, seconds, [](double) { return 140.0f; }, {600.0f, 1300.0f}, 6.0f), 0.35f);
  layer(out, thump(home ? 110.0 : 160.0, 0.7, home ? 0.06 : 0.03), home ? 0.8f : 0.4f, seconds);
  return out;
}

Buffer drawerOut(engine::Random& r) { return drawerSlide(r, 0.35, false); }
Buffer drawerIn(engine::Random& r) { return drawerSlide(r, 0.3, true); }

// A light cupboard door: a short squeak of its small hinge and the catch.
Buffer cupboardDoor(engine::Random& r) {
  Buffer out(0.7);
  layer(out, creak(r, 0.35, [](double t) { return static_cast<float>(70.0 + 80.0 * std::sin(kPi * t / 0.35)); },
                   {1100.0f, 2100.0f, 3200.0f}, 25.0f),
        0.8f);
  layer(out, strike(r, {{2400.0, 1.0f, 0.02}, {3600.0, 0.6f, 0.015}}, 0.08), 0.4f, 0.4);
  layer(out, thump(150.0, 0.6, 0.03), 0.4f, 0.4);
  return out;
}

// A heavy shelf let go by its catch and swinging on stiff hinges: the catch's click, a low
// groan, the jars on it clinking as it starts, and a dull knock as it comes to rest.
Buffer secretDoorOpen(engine::Random& r) {
  Buffer out(2.2);
  layer(out, strike(r, {{1500.0, 1.0f, 0.02}, {2300.0, 0.5f, 0.015}}, 0.08), 0.4f);
  layer(out, hinge(r, 1.5, 22.0f, {170.0f, 390.0f, 720.0f}, 14.0f), 0.9f);
  layer(out, crackle(r, 0.8, 8, 2800.0f), 0.3f, 0.05);
  layer(out, thump(85.0, 0.6, 0.1), 0.7f, 1.5);
  return out;
}

// Stone grinding on stone, two seconds that repeat while the slab moves.
Buffer stoneSlide(engine::Random& r) {
  Buffer out = noise(r, 2.0, true);
  Buffer grit = noise(r, 2.0, true);
  layer(out, grit, 0.3f);
  shape(out, [](double t) { return static_cast<float>(0.7 + 0.3 * std::sin(2.0 * kPi * t * 3.0)); });
  return out;
}

// A stone plate sinking into the floor: a dull knock and a grating click.
Buffer plateClick(engine::Random& r) {
  Buffer out(0.6);
  layer(out, thump(70.0, 0.7, 0.1), 1.0f);
  layer(out, burst(r, 0.002, 0.05, Kind::BandPass, 1800.0f, 1.5f), 0.5f, 0.03);
  return out;
}

}  // namespace

void addDoorSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"door_unlock", false, 0.7f, doorUnlock});
  list.push_back({"drawer_out", false, 0.6f, drawerOut});
  list.push_back({"drawer_in", false, 0.65f, drawerIn});
  list.push_back({"cupboard_door", false, 0.6f, cupboardDoor});
  list.push_back({"secret_door_open", false, 0.7f, secretDoorOpen});
  list.push_back({"stone_slide", true, 0.5f, stoneSlide});
  list.push_back({"plate_click", false, 0.7f, plateClick});
}

}  // namespace soundgen
