#include "doors/DoorsTypes.h"

#include "doors/openDoors.h"
#include "doors/pressOpenDoor.h"
#include "doors/prisonDoorOpenClose.h"

namespace brekka {

void registerDoorsTypes(engine::ComponentRegistry& registry) {
  openDoors::registerType(registry);
  pressOpenDoor::registerType(registry);
  prisonDoorOpenClose::registerType(registry);
}

}  // namespace brekka
