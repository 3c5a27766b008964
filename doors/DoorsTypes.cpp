/*
 * Hands the app's component registry to the types of this folder, one after another. Types with a
 * class of their own are entered through their static registerType, while the door family, the
 * tile puzzle, the loose props and the way-out hints go through free functions. The file keeps no
 * state; what a type's fields are called in scene files is decided in its own registration code.
 */
#include "doors/DoorsTypes.h"

#include "doors/CheckExitDoor.h"
#include "doors/LooseProps.h"
#include "doors/WaterMovement.h"
#include "doors/WayOutHints.h"
#include "doors/bomDestroyTrigger.h"
#include "doors/carDrive.h"
#include "doors/carFrontSensor.h"
#include "doors/carbumberTrigger.h"
#include "doors/checkTheCar.h"
#include "doors/closePrisonDoorSimple.h"
#include "doors/destroyCarDoor.h"
#include "doors/OpenCloseDoors.h"
#include "doors/doorSlide.h"
#include "doors/doorSwingVolume.h"
#include "doors/enableDisableCarve.h"
#include "doors/giljotinTrigger.h"
#include "doors/openDoors.h"
#include "doors/movePlatta.h"
#include "doors/openSecretDoorTrigger.h"
#include "doors/plattaflyttas.h"
#include "doors/pressOpenDoor.h"
#include "doors/prisonDoorOpenClose.h"
#include "doors/pushRigidbody.h"
#include "doors/sprintScript.h"
#include "doors/tryckplatta.h"

namespace brekka {

// A new component class of the folder needs a line here or in one of the group functions that this
// one calls.
void registerDoorsTypes(engine::ComponentRegistry& registry) {
  openDoors::registerType(registry);
  pressOpenDoor::registerType(registry);
  prisonDoorOpenClose::registerType(registry);
  sprintScript::registerType(registry);
  CheckExitDoor::registerType(registry);
  giljotinTrigger::registerType(registry);
  // Enters sixteen types, one for each DoorMember, all made from the same template.
  registerDoorFamily(registry);
  doorSwingVolume::registerType(registry);
  enableDisableCarve::registerType(registry);
  doorSlide::registerType(registry);
  tryckplatta::registerType(registry);
  openSecretDoorTrigger::registerType(registry);
  checkTheCar::registerType(registry);
  carFrontSensor::registerType(registry);
  carbumberTrigger::registerType(registry);
  destroyCarDoor::registerType(registry);
  carDrive::registerType(registry);
  closePrisonDoorSimple::registerType(registry);
  bomDestroyTrigger::registerType(registry);
  movePlatta::registerType(registry);
  registerTilePuzzle(registry);
  // Enters five types: boxFall, rivNerTavla, disableKinematic, objectIsMoving and adForceToBody.
  registerLooseProps(registry);
  pushRigidbody::registerType(registry);
  WaterMovement::registerType(registry);
  registerWayOutHints(registry);
}

}  // namespace brekka
