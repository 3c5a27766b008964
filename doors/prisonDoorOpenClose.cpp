#include "doors/prisonDoorOpenClose.h"

namespace brekka {

void prisonDoorOpenClose::registerType(engine::ComponentRegistry& registry) {
  registry.add<prisonDoorOpenClose>().field("doorLocked", &prisonDoorOpenClose::doorLocked);
}

}  // namespace brekka
