// Things of the ground floor knocked to the floor: wooden furniture, metal (candlesticks, a
// can, a grate), china (plates, vases), a lamp's glass and a painting's frame, twice.

#include <cmath>

#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;

// Little pieces landing after the first blow: `count` tiny strikes of bright modes, scattered
// over `spread` seconds from `from` on, each quieter than the last.
void scatter(engine::Random& r, Buffer& out, int count, double from, double spread, double lowHz, float level) {
  for (int i = 0; i < count; ++i) {
    const double at = from + spread * r.range(0.0f, 1.0f) * r.range(0.3f, 1.0f);
    const double f = lowHz * r.range(1.0f, 2.6f);
    const float gain = level * r.range(0.3f, 1.0f) * static_cast<float>(std::exp(-1.5 * at));
    layer(out, strike(r, {{f, 1.0f, 0.03}, {f * 1.71, 0.6f, 0.02}, {f * 2.63, 0.3f, 0.012}}, 0.12), gain, at);
  }
}

// A chair or small table going over: the hollow knock of its frame, a second knock as it
// settles, and a dull floor thud under both.
Buffer fallWood(engine::Random& r) {
  Buffer out(1.0);
  layer(out, thump(70.0, 0.6, 0.1), 1.0f);
  layer(out, strike(r, {{180.0, 1.0f, 0.12}, {410.0, 0.7f, 0.08}, {690.0, 0.4f, 0.05}, {1150.0, 0.2f, 0.03}}, 0.5), 0.8f);
  layer(out, burst(r, 0.002, 0.05, Kind::LowPass, 900.0f, 0.7f), 0.4f);
  layer(out, strike(r, {{220.0, 1.0f, 0.08}, {520.0, 0.6f, 0.05}}, 0.3), 0.45f, 0.21);
  layer(out, thump(80.0, 0.7, 0.05), 0.35f, 0.21);
  return out;
}

// Brass or tin on boards: a ringing clang that bounces twice.
Buffer fallMetal(engine::Random& r) {
  Buffer out(1.6);
  const std::vector<Mode> clang{{520.0, 1.0f, 0.5}, {1330.0, 0.7f, 0.35}, {2460.0, 0.5f, 0.25}, {3810.0, 0.3f, 0.15}};
  layer(out, strike(r, clang, 1.5), 1.0f);
  layer(out, thump(90.0, 0.6, 0.05), 0.4f);
  layer(out, strike(r, clang, 1.0), 0.45f, 0.17);
  layer(out, strike(r, clang, 0.6), 0.2f, 0.29);
  return out;
}

// China breaking: a sharp crack, then the shards skittering over the floor.
Buffer fallChina(engine::Random& r) {
  Buffer out(1.2);
  layer(out, strike(r, {{1900.0, 1.0f, 0.05}, {3100.0, 0.8f, 0.04}, {4700.0, 0.5f, 0.03}, {6900.0, 0.3f, 0.02}}, 0.3), 1.0f);
  layer(out, burst(r, 0.001, 0.04, Kind::HighPass, 2500.0f, 0.7f), 0.6f);
  layer(out, thump(110.0, 0.6, 0.03), 0.3f);
  scatter(r, out, 14, 0.05, 0.8, 2600.0, 0.35f);
  return out;
}

// A lamp's bulb and glass shade bursting: brighter and thinner than china, with a soft pop.
Buffer fallGlass(engine::Random& r) {
  Buffer out(1.1);
  layer(out, burst(r, 0.001, 0.02, Kind::LowPass, 700.0f, 0.7f), 0.5f);
  layer(out, strike(r, {{3300.0, 1.0f, 0.04}, {5200.0, 0.7f, 0.03}, {7600.0, 0.4f, 0.02}}, 0.25), 0.9f, 0.01);
  layer(out, burst(r, 0.001, 0.06, Kind::HighPass, 4000.0f, 0.7f), 0.5f, 0.01);
  scatter(r, out, 18, 0.04, 0.6, 4200.0, 0.3f);
  return out;
}

// A framed painting slapping face down: the flat wooden smack of the frame, the canvas drumming
// behind it and the wire rattling; `rattle` sets how long the frame chatters.
Buffer frameFall(engine::Random& r, double rattle) {
  Buffer out(0.6 + rattle);
  layer(out, thump(95.0, 0.5, 0.06), 1.0f);
  layer(out, burst(r, 0.001, 0.03, Kind::BandPass, 1200.0f, 0.6f), 0.7f);
  layer(out, strike(r, {{240.0, 1.0f, 0.06}, {560.0, 0.6f, 0.04}, {980.0, 0.3f, 0.03}}, 0.3), 0.6f);
  for (double at = 0.08; at < rattle; at += r.range(0.04f, 0.09f)) {
    layer(out, strike(r, {{1400.0, 1.0f, 0.015}, {2300.0, 0.5f, 0.01}}, 0.05), 0.25f * static_cast<float>(1.0 - at / rattle), at);
  }
  return out;
}

Buffer fallFrame1(engine::Random& r) { return frameFall(r, 0.25); }
Buffer fallFrame2(engine::Random& r) { return frameFall(r, 0.45); }

}  // namespace

void addGroundSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"fall_wood", false, 0.85f, fallWood});
  list.push_back({"fall_metal", false, 0.8f, fallMetal});
  list.push_back({"fall_china", false, 0.8f, fallChina});
  list.push_back({"fall_glass", false, 0.75f, fallGlass});
  list.push_back({"fall_frame_1", false, 0.8f, fallFrame1});
  list.push_back({"fall_frame_2", false, 0.8f, fallFrame2});
}

}  // namespace soundgen
