// Footsteps: the player's on the wooden floor and on gravel, and Brekka's heavier tread.

#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;

// A shoe on a board: a dull knock, the scuff of the sole and the board's own ring.
Buffer floorStep(engine::Random& r) {
  Buffer out(0.3);
  const float pitch = r.range(0.9f, 1.1f);
  layer(out, thump(110.0 * pitch, 0.6, 0.035), 0.8f);
  layer(out, burst(r, 0.002, 0.022, Kind::BandPass, 900.0f * pitch, 1.2f), 0.45f);
  layer(out, strike(r, {{190.0 * pitch, 1.0f, 0.05}, {430.0 * pitch, 0.6f, 0.04}, {760.0 * pitch, 0.3f, 0.03}}, 0.25), 0.3f);
  return out;
}

// A shoe in gravel: a quiet thud under a spray of tiny stone clicks that thins out.
Buffer gravelStep(engine::Random& r) {
  Buffer out(0.4);
  layer(out, thump(80.0, 0.6, 0.03), 0.35f);
  layer(out, burst(r, 0.01, 0.06, Kind::BandPass, 1400.0f, 0.8f), 0.35f);
  const int grains = r.range(28, 40);
  for (int i = 0; i < grains; ++i) {
    const float u = r.value();
    const double at = 0.005 + 0.22 * u * u;
    // Drawn one by one: the order of function arguments is unspecified.
    const float decay = r.range(0.002f, 0.006f);
    const float hz = r.range(2200.0f, 6000.0f);
    const float gain = r.range(0.15f, 0.5f) * (1.0f - 0.6f * u);
    layer(out, burst(r, 0.0005, decay, Kind::BandPass, hz, 1.5f), gain, at);
  }
  return out;
}

// Brekka's step: heel then toe, low and heavy, with the boards answering.
Buffer brekkaStep(engine::Random& r) {
  Buffer out(0.55);
  const float pitch = r.range(0.92f, 1.08f);
  layer(out, thump(68.0 * pitch, 0.55, 0.07), 1.0f);
  layer(out, thump(85.0 * pitch, 0.6, 0.04), 0.55f, 0.09);
  layer(out, burst(r, 0.003, 0.04, Kind::LowPass, 650.0f, 0.8f), 0.4f);
  layer(out, strike(r, {{150.0 * pitch, 1.0f, 0.08}, {330.0 * pitch, 0.6f, 0.06}, {610.0 * pitch, 0.3f, 0.04}}, 0.4), 0.35f);
  return out;
}

}  // namespace

void addStepSounds(std::vector<SoundRecipe>& list) {
  for (std::string_view name : {"step_floor_1", "step_floor_2", "step_floor_3", "step_floor_4"}) {
    list.push_back({name, false, 0.6f, floorStep});
  }
  for (std::string_view name : {"step_gravel_1", "step_gravel_2", "step_gravel_3", "step_gravel_4"}) {
    list.push_back({name, false, 0.55f, gravelStep});
  }
  list.push_back({"brekka_step_1", false, 0.75f, brekkaStep});
  list.push_back({"brekka_step_2", false, 0.75f, brekkaStep});
}

}  // namespace soundgen
