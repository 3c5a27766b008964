// The bear trap: its steel jaws slamming shut, the trap dropped on the floor, and the jaws pried
// apart until the spring gives.

#include "tools/sound/Envelope.h"
#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;

// The jaws meeting: a hard bright clash of steel, the spring's twang and the chain rattling after.
Buffer snap(engine::Random& r) {
  Buffer out(0.7);
  layer(out, burst(r, 0.0005, 0.01, Kind::HighPass, 2000.0f, 0.7f), 1.0f);
  layer(out, clack(r, 1700.0, 0.12), 0.9f);
  layer(out, clack(r, 2450.0, 0.08), 0.5f, 0.004);
  layer(out, thump(180.0, 0.5, 0.03), 0.4f);
  for (int i = 0; i < 4; ++i) layer(out, clack(r, 3100.0 + 170.0 * i, 0.015), 0.22f - 0.04f * i, 0.12 + 0.07 * i);
  return out;
}

// The heavy trap set down on the boards: a dull blow and the plate's short ring.
Buffer onFloor(engine::Random& r) {
  Buffer out(0.5);
  layer(out, clunk(r, 95.0, 0.07), 1.0f);
  layer(out, clack(r, 900.0, 0.05), 0.3f, 0.01);
  return out;
}

// Prying it open: the jaws gripped with a clink, the spring groaning as the jaws are forced apart, then the catch clicking home.
Buffer pryOpen(engine::Random& r) {
  Buffer out(1.1);
  layer(out, clack(r, 1300.0, 0.02), 0.35f);
  layer(out, hinge(r, 0.8, 30.0f, {620.0f, 1350.0f, 2100.0f}, 9.0f), 0.8f);
  layer(out, clack(r, 1900.0, 0.04), 1.0f, 0.85);
  return out;
}

}  // namespace

void addTrapSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"beartrap_snap", false, 0.95f, snap});
  list.push_back({"beartrap_floor", false, 0.7f, onFloor});
  list.push_back({"beartrap_remove", false, 0.8f, pryOpen});
}

}  // namespace soundgen
