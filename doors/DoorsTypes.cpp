#include "doors/DoorsTypes.h"

#include "doors/openDoors.h"

namespace brekka {

void registerDoorsTypes(engine::ComponentRegistry& registry) {
  openDoors::registerType(registry);
}

}  // namespace brekka
