#include "items/ItemsTypes.h"

#include "items/InventoryController.h"
#include "items/PickUpButtons.h"
#include "items/pickUp.h"

namespace brekka {

void registerItemsTypes(engine::ComponentRegistry& registry) {
  pickUp::registerType(registry);
  SeeObjects::registerType(registry);
  dropObjects::registerType(registry);
  placePlankaHole::registerType(registry);
  InventoryController::registerType(registry);
}

}  // namespace brekka
