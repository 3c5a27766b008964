/*
 * Registers the component with its crouch flag, PlayerHukarSig, under the field's own name.
 */
#include "player/playerCrawl.h"

namespace brekka {

void playerCrawl::registerType(engine::ComponentRegistry& registry) {
  registry.add<playerCrawl>().field("PlayerHukarSig", &playerCrawl::PlayerHukarSig);
}

void playerCrawl::standUp() {}

}  // namespace brekka
