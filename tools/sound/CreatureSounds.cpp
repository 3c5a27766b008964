// The spider of the tunnel: its hiss, its bite and its death.

#include <cmath>

#include "tools/sound/Envelope.h"
#include "tools/sound/Oscillator.h"
#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;

// Many small legs on stone: dry ticks scattered over `seconds`, from `at`.
void legs(Buffer& out, engine::Random& r, double seconds, int ticks, float level, double at) {
  for (int i = 0; i < ticks; ++i) {
    layer(out, clack(r, r.range(3000.0f, 5200.0f), 0.004), level * r.range(0.4f, 1.0f),
          at + seconds * i / ticks + r.range(0.0f, 0.01f));
  }
}

// It sees the player: a sudden rasping hiss, rising, as its legs start to patter.
Buffer spiderSee(engine::Random& r) {
  Buffer out(1.2);
  Buffer hiss = noise(r, 0.9);
  filter(hiss, Kind::BandPass, [](double t) { return static_cast<float>(2500.0 + 3000.0 * t); }, 1.5f);
  shape(hiss, [](double t) { return swell(t, 0.9, 0.01, 0.3) * static_cast<float>(0.7 + 0.3 * std::sin(90.0 * t)); });
  layer(out, hiss, 0.8f);
  legs(out, r, 0.9, 18, 0.35f, 0.25);
  return out;
}

// The bite: a sharp hiss burst, the snap of its fangs and a wet tear.
Buffer spiderAttack(engine::Random& r) {
  Buffer out(0.8);
  layer(out, burst(r, 0.005, 0.12, Kind::HighPass, 3000.0f, 0.8f), 0.9f);
  layer(out, clack(r, 1800.0, 0.01), 1.0f, 0.08);
  layer(out, clack(r, 2600.0, 0.008), 0.8f, 0.1);
  Buffer tear = noise(r, 0.35);
  filter(tear, Kind::LowPass, [](double t) { return static_cast<float>(1800.0 - 3000.0 * t); }, 2.0f);
  shape(tear, [](double t) { return swell(t, 0.35, 0.01, 0.2); });
  layer(out, tear, 0.7f, 0.12);
  return out;
}

// Its death: a thin screech falling away, then a few twitches of its legs.
Buffer spiderDie(engine::Random& r) {
  Buffer out(1.6);
  Buffer screech = sweep(Oscillator::Wave::Saw, 0.7,
                         [](double t) { return static_cast<float>(2200.0 - 2000.0 * t + 60.0 * std::sin(70.0 * t)); },
                         0.01, 0.35);
  filter(screech, Kind::BandPass, 2400.0f, 1.5f);
  layer(out, screech, 0.7f);
  legs(out, r, 0.8, 7, 0.4f, 0.75);
  return out;
}

}  // namespace

void addCreatureSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"spider_see", false, 0.6f, spiderSee});
  list.push_back({"spider_attack", false, 0.8f, spiderAttack});
  list.push_back({"spider_die", false, 0.7f, spiderDie});
}

}  // namespace soundgen
