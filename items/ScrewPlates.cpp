/*
 * Tracks which screws of a plate are out and lets the plate fall when none is left. screwOut sets
 * a screw's flag at once and starts a delayed removal of its object, while update polls the flags
 * each frame and starts the fall once. The flags, not the screw objects, decide when the plate
 * drops.
 */
#include "items/ScrewPlates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace brekka {
namespace {

constexpr double kScrewGoneAfter = 0.8;
constexpr double kPlateDropsAfter = 1.0;

}  // namespace

template <int Screws>
void ScrewPlate<Screws>::registerType(engine::ComponentRegistry& registry) {
  using P = ScrewPlate<Screws>;
  auto type = registry.add<P>();
  type.field("skruv1", &P::skruv1).field("skruv2", &P::skruv2);
  if constexpr (Screws == 4) type.field("skruv3", &P::skruv3).field("skruv4", &P::skruv4);
  type.field("Screw1", &P::Screw1).field("Screw2", &P::Screw2);
  if constexpr (Screws == 4) type.field("Screw3", &P::Screw3).field("Screw4", &P::Screw4);
  type.field("skruvBorta", &P::skruvBorta);
}

template <int Screws>
void ScrewPlate<Screws>::screwOut(int screw) {
  bool* out = flag(screw);
  if (!out) {
    // Reached for a number outside 1 to Screws, such as 3 on the two-screw plate.
    engine::logLine("items", engine::describe(*this) + ": there is no screw " + std::to_string(screw));
    return;
  }
  *out = true;
  startSequence(screwBort(screw));
}

template <int Screws>
void ScrewPlate<Screws>::update() {
  if (skruvBorta || !allOut()) return;
  // Set before the sequence starts, so later frames return early and the fall is started only
  // once.
  skruvBorta = true;
  startSequence(plattaFaller());
}

template <int Screws>
bool ScrewPlate<Screws>::allOut() const {
  return skruv1 && skruv2 && (Screws == 2 || (skruv3 && skruv4));
}

template <int Screws>
engine::Sequence ScrewPlate<Screws>::screwBort(int screw) {
  co_await engine::waitSeconds(kScrewGoneAfter);
  // Looked up after the wait, so a screw object that is unset by then is skipped. screwObject
  // checks no range; screwOut has already done so.
  if (engine::SceneObject* gone = screwObject(screw)->get()) scene().destroy(*gone);
}

template <int Screws>
engine::Sequence ScrewPlate<Screws>::plattaFaller() {
  // Counted from the last screw's flag: that screw vanishes at 0.8 s, the plate drops at 1.0 s.
  co_await engine::waitSeconds(kPlateDropsAfter);
  if (auto* body = object().getComponent<engine::RigidBody>()) body->setKinematic(false);
  engine().journal().post("plate " + object().name() + " falls");
}

template <int Screws>
bool* ScrewPlate<Screws>::flag(int screw) {
  std::array<bool*, 4> flags{&skruv1, &skruv2, &skruv3, &skruv4};
  return screw >= 1 && screw <= Screws ? flags[screw - 1] : nullptr;
}

template <int Screws>
engine::Ref<engine::SceneObject>* ScrewPlate<Screws>::screwObject(int screw) {
  std::array<engine::Ref<engine::SceneObject>*, 4> screws{&Screw1, &Screw2, &Screw3, &Screw4};
  return screws[screw - 1];
}

// The header declares these two as extern, so the bodies are built here.
template class ScrewPlate<2>;
template class ScrewPlate<4>;

}  // namespace brekka
