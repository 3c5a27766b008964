#include "enemy/EnemyTypes.h"

#include "enemy/EnemyAIBrekka.h"
#include "enemy/EnemyEye.h"

namespace brekka {

void registerEnemyTypes(engine::ComponentRegistry& registry) {
  EnemyAIBrekka::registerType(registry);
  EnemyEye::registerType(registry);
}

}  // namespace brekka
