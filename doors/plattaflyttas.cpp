/*
 * Slides puzzle tiles one slot at a time and tracks which neighbouring slots are free. The side
 * volumes write a tile's four flags as tagged objects enter and leave, and MovePlatta only reads
 * them, so the flags after a slide are right only once those trigger events have arrived. One
 * template serves the four sides, with kSides supplying their registered names.
 */
#include "doors/plattaflyttas.h"

#include <array>
#include <string>

#include "engine/audio/OneShotAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace brekka {
namespace {

struct SideNames {
  std::string_view type, field;
};

// Indexed by the value of TileSide, so the rows must keep the enum's order: Down is 2 and picks
// TriggerN with plattaN.
constexpr std::array<SideNames, 4> kSides{
    {{"TriggerU", "plattaU"}, {"TriggerH", "plattaH"}, {"TriggerN", "plattaN"}, {"TriggerV", "plattaV"}}};

constexpr const SideNames& sideNames(TileSide side) { return kSides[static_cast<int>(side)]; }

bool& flagOf(plattaflyttas& tile, TileSide side) {
  switch (side) {
    case TileSide::Up: return tile.Upp;
    case TileSide::Right: return tile.H;
    case TileSide::Down: return tile.Ner;
    case TileSide::Left: return tile.V;
  }
  return tile.Upp;
}

}  // namespace

void plattaflyttas::registerType(engine::ComponentRegistry& registry) {
  using T = plattaflyttas;
  registry.add<T>()
      .field("Upp", &T::Upp)
      .field("H", &T::H)
      .field("Ner", &T::Ner)
      .field("V", &T::V)
      .field("flyttaPlatta", &T::flyttaPlatta);
}

void plattaflyttas::MovePlatta() {
  glm::vec3 step{0.0f};
  // The else chain keeps a slide to one axis: with H and V both true, x changes by -0.5 and V is
  // ignored.
  if (Upp) step.z = -kStep;
  else if (H) step.x = -kStep;
  else if (Ner) step.z = kStep;
  else if (V) step.x = kStep;
  else return;
  transform().setLocalPosition(transform().localPosition() + step);
  if (flyttaPlatta) engine::playClipAtPoint(scene(), *flyttaPlatta, transform().position());
  engine().journal().post("tile " + object().name() + " slides");
}

template <TileSide Side>
const std::string_view TileSideTrigger<Side>::kTypeName = sideNames(Side).type;

template <TileSide Side>
void TileSideTrigger<Side>::registerType(engine::ComponentRegistry& registry) {
  registry.add<TileSideTrigger>().field(std::string(sideNames(Side).field), &TileSideTrigger::tile);
}

template <TileSide Side>
void TileSideTrigger<Side>::onTriggerEnter(engine::SceneObject& other) {
  setFree(other, false);
}

template <TileSide Side>
void TileSideTrigger<Side>::onTriggerExit(engine::SceneObject& other) {
  setFree(other, true);
}

template <TileSide Side>
void TileSideTrigger<Side>::setFree(engine::SceneObject& other, bool free) {
  if (tile && other.compareTag(plattaflyttas::kTileTag)) flagOf(*tile, Side) = free;
}

// The member definitions are visible only here, and the header declares these instantiations
// extern, so a new side needs a line in both places.
template class TileSideTrigger<TileSide::Up>;
template class TileSideTrigger<TileSide::Right>;
template class TileSideTrigger<TileSide::Down>;
template class TileSideTrigger<TileSide::Left>;

void registerTilePuzzle(engine::ComponentRegistry& registry) {
  plattaflyttas::registerType(registry);
  TriggerU::registerType(registry);
  TriggerH::registerType(registry);
  TriggerN::registerType(registry);
  TriggerV::registerType(registry);
}

}  // namespace brekka
