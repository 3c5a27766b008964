#include "doors/DoorsTypes.h"

#include "doors/CheckExitDoor.h"
#include "doors/giljotinTrigger.h"
#include "doors/openDoors.h"
#include "doors/pressOpenDoor.h"
#include "doors/prisonDoorOpenClose.h"
#include "doors/sprintScript.h"

namespace brekka {

void registerDoorsTypes(engine::ComponentRegistry& registry) {
  openDoors::registerType(registry);
  pressOpenDoor::registerType(registry);
  prisonDoorOpenClose::registerType(registry);
  sprintScript::registerType(registry);
  CheckExitDoor::registerType(registry);
  giljotinTrigger::registerType(registry);
}

}  // namespace brekka
