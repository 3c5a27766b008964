#include "items/ItemsTypes.h"

#include "items/InventoryController.h"
#include "items/PickUpButtons.h"
#include "items/ScrewPlates.h"
#include "items/pickUp.h"
#include "items/playerVevar.h"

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
}

}  // namespace brekka
