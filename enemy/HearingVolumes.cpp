/*
 * Turns the player's entry into a trigger volume into a noise: the base class filters by tag, sets
 * the flags on the brain and then runs the marker rule. Only when that rule reports a placed
 * marker does the subclass's markerPlaced run, to play a clip or start the clock. The flags and
 * the marker do not depend on each other, so the marker is still tried when no brain is found.
 */
#include "enemy/HearingVolumes.h"

#include <string>

#include "enemy/EnemyAIBrekka.h"
#include "enemy/NoiseMarker.h"
#include "enemy/NoiseSound.h"
#include "enemy/klockaRinger.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {
namespace {

constexpr bool kKeepsSafeTimer = false;

template <typename T>
engine::TypeBuilder<T> addPlayerVolume(engine::ComponentRegistry& registry) {
  engine::TypeBuilder<T> type = registry.add<T>();
  // The field type is spelled out because Brekka is inherited: &T::Brekka is then a pointer to a
  // member of PlayerNoiseVolume, not of T.
  type.template field<engine::Ref<engine::SceneObject>>("Brekka", &T::Brekka)
      .template field<const engine::Template*>("spawnObject", &T::spawnObject)
      .looksUpObject(std::string(kNoiseMarkerName))
      .looksUpTag(std::string(kPlayerTag))
      .check([](const T& volume, engine::FieldChecks& checks) {
        if (!volume.spawnObject) checks.fail("spawnObject", "the marker template \"TempNavObjects\"");
      });
  return type;
}

}  // namespace

void PlayerNoiseVolume::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  if (EnemyAIBrekka* brain = brainToCall(*this, Brekka)) setNoiseFlags(*brain, kKeepsSafeTimer);
  // False here can follow flags that are already set: her brain has then been told of a noise
  // although no marker was placed.
  if (placeMarkerPlayerRule(*this, spawnObject)) markerPlaced();
}

void BrekkaHear::registerType(engine::ComponentRegistry& registry) {
  addPlayerVolume<BrekkaHear>(registry).field("PlayerLjud", &BrekkaHear::PlayerLjud);
}

void BrekkaHear::markerPlaced() { playOnOwnSource(*this, PlayerLjud, "PlayerLjud"); }

void klockaTrigger::registerType(engine::ComponentRegistry& registry) {
  addPlayerVolume<klockaTrigger>(registry).field("ljudHolder", &klockaTrigger::ljudHolder);
}

void klockaTrigger::markerPlaced() {
  auto* ringer = ljudHolder ? ljudHolder->getComponent<klockaRinger>() : nullptr;
  if (ringer) ringer->startKlock = true;
  else engine::logLine("enemy", engine::describe(*this) +
                                    ": ljudHolder carries no klockaRinger, so the clock stays silent");
}

}  // namespace brekka
