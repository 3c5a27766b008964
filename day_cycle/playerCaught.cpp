#include "day_cycle/playerCaught.h"

namespace brekka {

void playerCaught::registerType(engine::ComponentRegistry& registry) {
  registry.add<playerCaught>();
}

engine::Sequence playerCaught::fallingDead() { co_return; }

}  // namespace brekka
