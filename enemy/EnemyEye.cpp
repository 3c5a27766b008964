#include "enemy/EnemyEye.h"

namespace brekka {

void EnemyEye::registerType(engine::ComponentRegistry& registry) {
  registry.add<EnemyEye>().field("seeRange", &EnemyEye::seeRange);
}

}  // namespace brekka
