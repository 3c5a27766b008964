// Out of doors: the edge of the forest, where the spruces creak and knock in the wind, and the
// well's winch. Loops, drawn like the others on a loop buffer so they repeat without a seam.

#include <cmath>
#include <numbers>

#include "tools/sound/Pieces.h"
#include "tools/sound/RandomCurve.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;
constexpr double kPi = std::numbers::pi;

// Wind combing the spruces: dark noise that swells with slow gusts.
Buffer spruceWind(engine::Random& r, double seconds) {
  RandomCurve gusts(r, seconds, 2.0, 0.15f, 1.0f, true);
  Buffer out = noise(r, seconds, true);
  filter(out, Kind::BandPass, [&gusts](double t) { return 220.0f + 260.0f * gusts.at(t); }, 0.8f);
  shape(out, [&gusts](double t) { return gusts.at(t) * gusts.at(t); });
  return out;
}

// A tall trunk leaning in the wind: a long, slow, low groan.
Buffer trunkCreak(engine::Random& r, double seconds, float lowHz, float highHz) {
  return creak(r, seconds, [seconds](double t) { return static_cast<float>(14.0 + 20.0 * std::sin(kPi * t / seconds)); },
               {lowHz, highHz}, 12.0f);
}

// Ten seconds at the forest's edge: the wind, two trunks groaning, branches knocking together
// and a twig snapping somewhere out in the dark.
Buffer forestCreak(engine::Random& r) {
  const double L = 10.0;
  Buffer out(L, true);
  layer(out, spruceWind(r, L), 0.45f);
  layer(out, trunkCreak(r, 1.6, 210.0f, 520.0f), 0.5f, 1.2);
  layer(out, trunkCreak(r, 1.1, 300.0f, 740.0f), 0.35f, 6.1);
  for (double at : {3.6, 3.85, 8.3}) {
    layer(out, strike(r, {{170.0, 1.0f, 0.07}, {410.0, 0.6f, 0.05}, {900.0, 0.3f, 0.03}}, 0.25), 0.25f, at);
  }
  layer(out, burst(r, 0.001, 0.02, Kind::HighPass, 2400.0f, 1.5f), 0.12f, 7.4);
  return out;
}

// One turn of the well's winch, to loop while it is cranked: the dry axle groaning in its
// bearings, the rope creaking onto the drum and the crank's pawl clicking over its teeth.
Buffer winchCrank(engine::Random& r) {
  const double L = 1.2;
  Buffer out(L, true);
  layer(out, creak(r, L, [L](double t) { return static_cast<float>(22.0 + 10.0 * std::sin(2.0 * kPi * t / L)); },
                   {160.0f, 390.0f}, 9.0f),
        0.5f);
  layer(out, hinge(r, 0.5, 30.0f, {620.0f, 1300.0f}, 14.0f), 0.22f, 0.3);
  for (double at : {0.05, 0.35, 0.65, 0.95}) layer(out, clack(r, 1900.0, 0.006), 0.3f, at);
  shape(out, [L](double t) { return static_cast<float>(0.8 + 0.2 * std::cos(2.0 * kPi * t / L)); });
  return out;
}

}  // namespace

void addOutsideSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"forest_creak", true, 0.4f, forestCreak});
  list.push_back({"winch_crank", true, 0.45f, winchCrank});
}

}  // namespace soundgen
