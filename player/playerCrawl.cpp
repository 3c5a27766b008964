#include "player/playerCrawl.h"

namespace brekka {

void playerCrawl::registerType(engine::ComponentRegistry& registry) {
  registry.add<playerCrawl>();
}

void playerCrawl::standUp() {}

}  // namespace brekka
