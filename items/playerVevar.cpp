#include "items/playerVevar.h"

namespace brekka {

void playerVevar::registerType(engine::ComponentRegistry& registry) {
  registry.add<playerVevar>().field("vevInPlace", &playerVevar::vevInPlace);
}

}  // namespace brekka
