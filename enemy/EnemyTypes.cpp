#include "enemy/EnemyTypes.h"

#include "enemy/EnemyAIBrekka.h"
#include "enemy/EnemyEye.h"
#include "enemy/brekkaSeePlayerTrigger.h"
#include "enemy/camLampBlink.h"
#include "enemy/cameraSeeTrigger.h"

namespace brekka {

void registerEnemyTypes(engine::ComponentRegistry& registry) {
  EnemyAIBrekka::registerType(registry);
  EnemyEye::registerType(registry);
  brekkaSeePlayerTrigger::registerType(registry);
  cameraSeeTrigger::registerType(registry);
  camLampBlink::registerType(registry);
}

}  // namespace brekka
