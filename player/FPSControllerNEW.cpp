#include "player/FPSControllerNEW.h"

namespace brekka {

void FPSControllerNEW::registerType(engine::ComponentRegistry& registry) {
  registry.add<FPSControllerNEW>().field("day2", &FPSControllerNEW::day2).field("day3", &FPSControllerNEW::day3);
}

}  // namespace brekka
