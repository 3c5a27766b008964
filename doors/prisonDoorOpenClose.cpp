#include "doors/prisonDoorOpenClose.h"

namespace brekka {

void prisonDoorOpenClose::registerType(engine::ComponentRegistry& registry) {
  registry.add<prisonDoorOpenClose>()
      .field("doorLocked", &prisonDoorOpenClose::doorLocked)
      .field("sprint1Bort", &prisonDoorOpenClose::sprint1Bort)
      .field("sprint2Bort", &prisonDoorOpenClose::sprint2Bort);
}

}  // namespace brekka
