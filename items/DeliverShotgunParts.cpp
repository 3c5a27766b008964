/*
 * Moves shotgun parts from the player's hand to the bench by switching flags and showing or hiding
 * models. onTriggerStay walks a table of member pointers and hands each part whose held flag is
 * set to deliver, which ends by asking allDelivered and, when that is true, calling assemble. The
 * delivered flags are this component's own progress; the held flags belong to pickUp and are read
 * and cleared here.
 */
#include "items/DeliverShotgunParts.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"
#include "items/pickUp.h"

namespace brekka {

using engine::show;
using D = DeliverShotgunParts;

void DeliverShotgunParts::registerType(engine::ComponentRegistry& registry) {
  registry.add<D>()
      .field("Player", &D::Player)
      .field("shotgunPart1", &D::shotgunPart1)
      .field("shotgunPart2", &D::shotgunPart2)
      .field("shotgunPart3", &D::shotgunPart3)
      .field("shotgunPart1Table", &D::shotgunPart1Table)
      .field("shotgunPart2Table", &D::shotgunPart2Table)
      .field("shotgunPart3Table", &D::shotgunPart3Table)
      .field("shotgunPart1Hand", &D::shotgunPart1Hand)
      .field("shotgunPart2Hand", &D::shotgunPart2Hand)
      .field("shotgunPart3Hand", &D::shotgunPart3Hand)
      .field("dropObjectButton", &D::dropObjectButton)
      .field("Shotgun", &D::Shotgun)
      .field("moreAmmo", &D::moreAmmo)
      .field("placeObjectSound", &D::placeObjectSound);
}

// Tags and held flags repeat those of the shotgunp1 to shotgunp3 rows in pickUp's item table, so
// the two tables must change together.
const std::array<D::Part, 3>& DeliverShotgunParts::parts() {
  static const std::array<Part, 3> kParts{{
      {"shotgunp1", &D::shotgunPart1, &D::shotgunPart1Table, &D::shotgunPart1Hand, &pickUp::havegunDel1},
      {"shotgunp2", &D::shotgunPart2, &D::shotgunPart2Table, &D::shotgunPart2Hand, &pickUp::havegunDel2},
      {"shotgunp3", &D::shotgunPart3, &D::shotgunPart3Table, &D::shotgunPart3Hand, &pickUp::havegunDel3},
  }};
  return kParts;
}

void DeliverShotgunParts::onTriggerStay(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  auto* items = engine::componentOf<pickUp>(Player);
  if (!items) return;
  for (const Part& part : parts()) {
    if (items->*part.held) deliver(part, *items);
  }
}

void DeliverShotgunParts::deliver(const Part& part, pickUp& items) {
  show(this->*part.table, true);
  show(this->*part.hand, false);
  show(dropObjectButton, false);
  // Without this the next physics step would deliver the part again, with its sound and journal
  // line, while the player stays in the volume.
  items.*part.held = false;
  this->*part.delivered = true;
  auto* source = object().getComponent<engine::AudioSource>();
  if (source && placeObjectSound) source->playOneShot(*placeObjectSound);
  engine().journal().post("delivered " + std::string(part.tag));
  // Asked after this part's flag is set: with parts 3 and 1 in, delivering part 2 makes the test
  // true.
  if (allDelivered()) assemble();
}

bool DeliverShotgunParts::allDelivered() const { return shotgunPart1 && shotgunPart2 && shotgunPart3; }

void DeliverShotgunParts::assemble() {
  show(Shotgun, true);
  show(moreAmmo, true);
  // Must follow deliver's show of the last bench model, or that one would stay visible.
  for (const Part& part : parts()) show(this->*part.table, false);
  engine().journal().post("shotgun assembled");
}

}  // namespace brekka
