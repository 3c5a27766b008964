#include "doors/openDoors.h"

namespace brekka {

void openDoors::registerType(engine::ComponentRegistry& registry) {
  registry.add<openDoors>().field("playerTaken", &openDoors::playerTaken);
}

}  // namespace brekka
