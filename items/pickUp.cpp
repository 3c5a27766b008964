#include "items/pickUp.h"

namespace brekka {

void pickUp::registerType(engine::ComponentRegistry& registry) {
  registry.add<pickUp>()
      .field("playerTaken", &pickUp::playerTaken)
      .field("playerInPrison", &pickUp::playerInPrison)
      .field("dropObject", &pickUp::dropObject);
}

}  // namespace brekka
