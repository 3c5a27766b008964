#include "player/playerInBeartrap.h"

namespace brekka {

void playerInBeartrap::registerType(engine::ComponentRegistry& registry) {
  registry.add<playerInBeartrap>();
}

void playerInBeartrap::playerHit() {}
void playerInBeartrap::playerStuck() {}

}  // namespace brekka
