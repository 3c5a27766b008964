#include "items/ItemsTypes.h"

#include "items/pickUp.h"
#include "items/InventoryController.h"

namespace brekka {

void registerItemsTypes(engine::ComponentRegistry& registry) {
  pickUp::registerType(registry);
  InventoryController::registerType(registry);
}

}  // namespace brekka
