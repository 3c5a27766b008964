#include "items/InventoryController.h"

namespace brekka {

void InventoryController::registerType(engine::ComponentRegistry& registry) {
  registry.add<InventoryController>();
}

void InventoryController::CheckInventory() {}

}  // namespace brekka
