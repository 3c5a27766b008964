#include "enemy/EnemyAIBrekka.h"

namespace brekka {

void EnemyAIBrekka::registerType(engine::ComponentRegistry& registry) {
  registry.add<EnemyAIBrekka>()
      .field("timerBed", &EnemyAIBrekka::timerBed)
      .field("playerNearBrekka", &EnemyAIBrekka::playerNearBrekka)
      .field("playerHaveTeddy", &EnemyAIBrekka::playerHaveTeddy)
      .field("playerHiding", &EnemyAIBrekka::playerHiding)
      .field("brekkaInBastu", &EnemyAIBrekka::brekkaInBastu)
      .field("bastuTimer", &EnemyAIBrekka::bastuTimer)
      .field("bastuDoorTimer", &EnemyAIBrekka::bastuDoorTimer)
      .field("bastuTimeOff", &EnemyAIBrekka::bastuTimeOff);
}

}  // namespace brekka
