#include "player/Footsteps.h"

namespace brekka {

void Footsteps::registerType(engine::ComponentRegistry& registry) {
  registry.add<Footsteps>().field("day2", &Footsteps::day2).field("day3", &Footsteps::day3);
}

}  // namespace brekka
