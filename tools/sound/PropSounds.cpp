// The house's traps and loose props: the iron cell door swinging on rusty hinges and slamming
// into its frame, the guillotine's blade going through a melon, a wooden tile sliding along its
// tray.

#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;

// Rusty iron hinges: a high groan, and a rattle of the bars as it starts and stops.
Buffer cellDoorOpen(engine::Random& r) {
  Buffer out(1.6);
  layer(out, clack(r, 820.0, 0.25), 0.35f);
  layer(out, hinge(r, 1.2, 55.0f, {900.0f, 1700.0f, 2600.0f}, 26.0f), 1.0f, 0.05);
  layer(out, clack(r, 640.0, 0.35), 0.3f, 1.15);
  return out;
}

// Iron slamming on iron, the lock snapping shut, and the bars ringing on.
Buffer cellDoorShut(engine::Random& r) {
  Buffer out(1.6);
  layer(out, hinge(r, 0.6, 70.0f, {1000.0f, 1900.0f}, 24.0f), 0.6f);
  layer(out, clunk(r, 180.0, 0.9), 1.0f, 0.6);
  layer(out, clack(r, 2300.0, 0.12), 0.5f, 0.72);
  return out;
}

// A heavy chop through something wet: a squelch of low noise and the blade knocking the block.
Buffer melonCut(engine::Random& r) {
  Buffer out(0.7);
  layer(out, burst(r, 0.004, 0.12, Kind::LowPass, 900.0f, 0.9f), 0.9f);
  layer(out, burst(r, 0.01, 0.2, Kind::BandPass, 350.0f, 2.5f), 0.6f, 0.02);
  layer(out, thump(120.0, 0.6, 0.08), 0.8f, 0.03);
  return out;
}

// Wood scraping along wood for a moment, ending on a small knock against its neighbour.
Buffer tileSlide(engine::Random& r) {
  Buffer out(0.45);
  layer(out, burst(r, 0.03, 0.15, Kind::BandPass, 1200.0f, 1.8f), 0.7f);
  layer(out, thump(260.0, 0.7, 0.025), 0.6f, 0.28);
  return out;
}

}  // namespace

void addPropSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"cell_door_open", false, 0.7f, cellDoorOpen});
  list.push_back({"cell_door_shut", false, 0.9f, cellDoorShut});
  list.push_back({"melon_cut", false, 0.8f, melonCut});
  list.push_back({"tile_slide", false, 0.6f, tileSlide});
}

}  // namespace soundgen
