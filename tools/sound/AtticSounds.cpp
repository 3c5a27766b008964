// The attic: the prison camera's beep, a cardboard box and a bundle of planks hitting the floor,
// a plank torn off a window, the duct fan's hum.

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

// A small electronic beep: a square tone softened by a low-pass, on for 0.15 s of its 0.3.
Buffer cameraBeep(engine::Random&) {
  Buffer out(0.3);
  Oscillator tone(Oscillator::Wave::Square);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = tone.next(1760.0) * swell(Buffer::time(i), 0.15, 0.005, 0.02);
  }
  filter(out, Kind::LowPass, 3500.0f, 0.7f);
  return out;
}

// A box of junk landing: a dull papery thud, the rattle of what is inside.
Buffer cardboardThud(engine::Random& r) {
  Buffer out(0.7);
  layer(out, thump(80.0, 0.6, 0.08), 1.0f);
  layer(out, burst(r, 0.002, 0.05, Kind::LowPass, 900.0f, 0.6f), 0.7f);
  for (double at : {0.05, 0.11, 0.19}) {
    layer(out, strike(r, {{r.range(900.0f, 1600.0f), 1.0f, 0.03}, {r.range(2000.0f, 3000.0f), 0.5f, 0.02}}, 0.1),
          r.range(0.15f, 0.3f), at);
  }
  return out;
}

// Planks falling flat: a hollow wooden clap, then two or three planks bouncing after it.
Buffer planksClatter(engine::Random& r) {
  Buffer out(1.2);
  const std::vector<Mode> board{{180.0, 1.0f, 0.12}, {410.0, 0.7f, 0.08}, {760.0, 0.5f, 0.05}, {1250.0, 0.3f, 0.03}};
  layer(out, strike(r, board, 0.4), 1.0f);
  layer(out, thump(70.0, 0.7, 0.06), 0.6f);
  double at = 0.16;
  for (float gain : {0.55f, 0.35f, 0.2f}) {
    layer(out, strike(r, board, 0.3), gain, at);
    at += r.range(0.09f, 0.16f);
  }
  return out;
}

// The duct fan: a motor's low hum with its blades chopping the air, for a seamless loop.
Buffer fanHum(engine::Random& r) {
  const double L = 2.0;
  Buffer out(L, true);
  Oscillator motor(Oscillator::Wave::Saw);
  const double hum = periodicHz(100.0, L);
  const double blades = periodicHz(15.0, L);
  Buffer air = noise(r, L, true);
  filter(air, Kind::BandPass, 700.0f, 0.9f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    const float chop = 0.6f + 0.4f * static_cast<float>(std::sin(2.0 * kPi * blades * t));
    out[i] = 0.5f * motor.next(hum) + air[i] * chop;
  }
  filter(out, Kind::LowPass, 1800.0f, 0.7f);
  return out;
}

}  // namespace

void addAtticSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"camera_beep", false, 0.45f, cameraBeep});
  list.push_back({"cardboard_thud", false, 0.7f, cardboardThud});
  list.push_back({"planks_clatter", false, 0.75f, planksClatter});
  list.push_back({"fan_hum", true, 0.35f, fanHum});
}

}  // namespace soundgen
