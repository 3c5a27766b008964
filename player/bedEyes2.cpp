#include "player/bedEyes2.h"

namespace brekka {

void bedEyes2::registerType(engine::ComponentRegistry& registry) {
  registry.add<bedEyes2>().field("lookAtBrekka", &bedEyes2::lookAtBrekka);
}

}  // namespace brekka
