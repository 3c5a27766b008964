#include "player/bedEyes3.h"

namespace brekka {

void bedEyes3::registerType(engine::ComponentRegistry& registry) {
  registry.add<bedEyes3>().field("lookAtBrekka", &bedEyes3::lookAtBrekka);
}

}  // namespace brekka
