#include "day_cycle/furnitureControlls.h"

namespace brekka {

void furnitureControlls::registerType(engine::ComponentRegistry& registry) {
  registry.add<furnitureControlls>();
}

engine::Sequence furnitureControlls::cleanUp() { co_return; }

}  // namespace brekka
