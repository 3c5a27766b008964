/*
 * Hands the registry each concrete noise component through that class's own static registerType,
 * so field lists stay with their classes. Shared bases such as FallingNoiseSource and
 * WalkThroughNoiseSource carry no type name and are not registered here; a new concrete source
 * needs its own line.
 */
#include "enemy/NoiseTypes.h"

#include "enemy/HearingVolumes.h"
#include "enemy/NoiseSources.h"
#include "enemy/destroyTempNav.h"
#include "enemy/klockaRinger.h"

namespace brekka {

void registerNoiseTypes(engine::ComponentRegistry& registry) {
  objectFallFloor::registerType(registry);
  ObjectFallFloorMultiple::registerType(registry);
  ObjectFallFloorDestroys::registerType(registry);
  objectsFallFloorTavla::registerType(registry);
  ljusstakeFallFloar::registerType(registry);
  noiceObjectFalls::registerType(registry);
  HandObjectFalls::registerType(registry);
  KartongMakeSound::registerType(registry);
  PlanksMakesSound::registerType(registry);
  arrowFalls::registerType(registry);
  BrekkaHear::registerType(registry);
  klockaTrigger::registerType(registry);
  klockaRinger::registerType(registry);
  onlySound::registerType(registry);
  ragdollFallSound::registerType(registry);
  destroyTempNav::registerType(registry);
}

}  // namespace brekka
