#include "items/ItemsTypes.h"

#include "items/DeliverShotgunParts.h"
#include "items/FireButtons.h"
#include "items/InventoryController.h"
#include "items/PickUpButtons.h"
#include "items/RandomKeyPlace.h"
#include "items/ScrewPlates.h"
#include "items/ShootArrow.h"
#include "items/arrowHit.h"
#include "items/pickUp.h"
#include "items/playerVevar.h"
#include "items/shootGun.h"

namespace brekka {

void registerItemsTypes(engine::ComponentRegistry& registry) {
  pickUp::registerType(registry);
  SeeObjects::registerType(registry);
  dropObjects::registerType(registry);
  placePlankaHole::registerType(registry);
  InventoryController::registerType(registry);
  skruvplatta::registerType(registry);
  skruvplattaOutside::registerType(registry);
  playerVevar::registerType(registry);
  shootGun::registerType(registry);
  shootGunButton::registerType(registry);
  DeliverShotgunParts::registerType(registry);
  ShootArrow::registerType(registry);
  shootArrowButton::registerType(registry);
  arrowHit::registerType(registry);
  RandomKeyPlace::registerType(registry);
}

}  // namespace brekka
