/*
 * Registers the enemy components in one call: registerEnemyTypes hands the same registry to the
 * static registerType of one class after another, and each class describes itself there, as
 * EnemyEye does with its fields. Nothing is stored or decided here, so a change to a type's fields
 * belongs in that type's own file.
 */
#include "enemy/EnemyTypes.h"

#include "enemy/EnemyAIBrekka.h"
#include "enemy/EnemyEye.h"
#include "enemy/brekkaSeePlayerTrigger.h"
#include "enemy/camLampBlink.h"
#include "enemy/cameraSeeTrigger.h"
#include "enemy/RagdollFade.h"
#include "enemy/spawnRagdoll.h"
#include "enemy/BastuTrigger.h"
#include "enemy/TriggerBastu.h"
#include "enemy/brekkaClosePrisondoor.h"
#include "enemy/stopBrekka.h"
#include "enemy/CrowControl.h"
#include "enemy/deactivateNivella.h"
#include "enemy/manikinMove.h"
#include "enemy/nivellaAppear.h"
#include "enemy/spiderControll.h"
#include "enemy/spiderSoundEffects.h"
#include "enemy/spiderVolumes.h"

namespace brekka {

// Registration happens only through explicit calls like these; including a header adds nothing to
// the registry. A new component class therefore needs its own registerType call as well as its
// include.
void registerEnemyTypes(engine::ComponentRegistry& registry) {
  EnemyAIBrekka::registerType(registry);
  EnemyEye::registerType(registry);
  brekkaSeePlayerTrigger::registerType(registry);
  cameraSeeTrigger::registerType(registry);
  camLampBlink::registerType(registry);
  RagdollFade::registerType(registry);
  spawnRagdoll::registerType(registry);
  BastuTrigger::registerType(registry);
  TriggerBastuOn::registerType(registry);
  TriggerBastuOff::registerType(registry);
  brekkaClosePrisondoor::registerType(registry);
  stopBrekka::registerType(registry);
  spiderControll::registerType(registry);
  spiderSoundEffects::registerType(registry);
  spiderWakeVolume::registerType(registry);
  spiderLeaveVolume::registerType(registry);
  spiderBiteContact::registerType(registry);
  spiderFoodContact::registerType(registry);
  CrowControl::registerType(registry);
  nivellaAppear::registerType(registry);
  deactivateNivella::registerType(registry);
  manikinMove::registerType(registry);
}

}  // namespace brekka
