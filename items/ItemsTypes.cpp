/*
 * Registers the item components in one pass, by calling the static registerType of each type on
 * the registry it is given. Each type describes its own name and fields there, so this list holds
 * no details of them.
 */
#include "items/ItemsTypes.h"

#include "items/DeliverShotgunParts.h"
#include "items/FireButtons.h"
#include "items/InventoryController.h"
#include "items/PickUpButtons.h"
#include "items/RandomKeyPlace.h"
#include "items/ScrewPlates.h"
#include "items/ShootArrow.h"
#include "items/arrowHit.h"
#include "items/moveTunnellock.h"
#include "items/pickUp.h"
#include "items/placePlanka.h"
#include "items/plankaHitSpot.h"
#include "items/playerVevar.h"
#include "items/shootGun.h"
#include "items/tavelbitTrigger.h"
#include "items/teddyFalls.h"
#include "items/teddyInVagga.h"
#include "items/triggerFallFloor.h"
#include "items/vevaBrunnsVev.h"
#include "items/vevarBrunnLjud.h"

namespace brekka {

// A new item component needs its header included above and a call here, or its registerType is not
// reached from this function.
void registerItemsTypes(engine::ComponentRegistry& registry) {
  pickUp::registerType(registry);
  // This and the next two are aliases of one template, PickUpButton; each instantiation is a type
  // of its own and needs its own call.
  SeeObjects::registerType(registry);
  dropObjects::registerType(registry);
  placePlankaHole::registerType(registry);
  InventoryController::registerType(registry);
  skruvplatta::registerType(registry);
  skruvplattaOutside::registerType(registry);
  playerVevar::registerType(registry);
  shootGun::registerType(registry);
  // An alias of FireButton for shootGun, as shootArrowButton is for ShootArrow.
  shootGunButton::registerType(registry);
  DeliverShotgunParts::registerType(registry);
  ShootArrow::registerType(registry);
  shootArrowButton::registerType(registry);
  arrowHit::registerType(registry);
  RandomKeyPlace::registerType(registry);
  tavelbitTrigger::registerType(registry);
  teddyInVagga::registerType(registry);
  teddyFalls::registerType(registry);
  vevaBrunnsVev::registerType(registry);
  vevarBrunnLjud::registerType(registry);
  placePlanka::registerType(registry);
  triggerFallFloor::registerType(registry);
  plankaHitSpot::registerType(registry);
  moveTunnellock::registerType(registry);
}

}  // namespace brekka
