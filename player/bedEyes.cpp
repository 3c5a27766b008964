#include "player/bedEyes.h"

namespace brekka {

void bedEyes::registerType(engine::ComponentRegistry& registry) {
  registry.add<bedEyes>().field("lookAtBrekka", &bedEyes::lookAtBrekka);
}

}  // namespace brekka
