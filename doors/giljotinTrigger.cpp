/*
 * Reacts to the blade entering a trigger volume: the lever loses its tag, a melon in place is
 * swapped for the cut one and the key, Brekka is called with a noise marker, and a timed sequence
 * gives the lever its tag back. The cut depends on meloninPlace, whereas the call and the wait
 * come with each fall.
 */
#include "doors/giljotinTrigger.h"

#include <string>

#include "enemy/NoiseMarker.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ObjectNames.h"

namespace brekka {
namespace {

constexpr std::string_view kBladeTag = "giljotinklinga";

}  // namespace

void giljotinTrigger::registerType(engine::ComponentRegistry& registry) {
  using T = giljotinTrigger;
  registry.add<T>()
      .field("melon", &T::melon)
      .field("deladMelon", &T::deladMelon)
      .field("Brekka", &T::Brekka)
      .field("spawnObject", &T::spawnObject)
      .field("ParentObject", &T::ParentObject)
      .field("ObjectLjud", &T::ObjectLjud)
      .field("touchGround", &T::touchGround)
      .field("meloninPlace", &T::meloninPlace)
      .field("spak", &T::spak)
      .field("keyShow", &T::keyShow);
}

void giljotinTrigger::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kBladeTag)) return;
  // openDoors finds the lever by its tag, so without it no press reaches the lever's row until
  // giljoTimer restores it.
  if (spak) spak->setTag("Untagged");
  if (meloninPlace) cutMelon();
  callBrekka();
  startSequence(giljoTimer());
}

void giljotinTrigger::cutMelon() {
  engine::show(melon, false);
  engine::show(deladMelon, true);
  engine::show(keyShow, true);
  // Cleared so that later falls skip the cut until a melon is in place again.
  meloninPlace = false;
  playCrash();
  engine().journal().post("guillotine cuts the melon");
}

// Every fall of the blade places a marker, whatever markers other noises left: a lever pulled
// while an older marker waits to go still calls her to the guillotine.
void giljotinTrigger::callBrekka() {
  if (EnemyAIBrekka* brain = brainToCall(*this, Brekka)) setNoiseFlags(*brain, false);
  // Read before the new marker is placed, as the search could otherwise find that one. A marker
  // already there silences only this crash, not the one in cutMelon.
  const bool quiet = scene().find(kNoiseMarkerName) != nullptr;
  placeMarkerReplacing(*this, spawnObject);
  if (!quiet) playCrash();
}

void giljotinTrigger::playCrash() {
  auto* source = object().getComponent<engine::AudioSource>();
  if (source && ObjectLjud) source->playOneShot(*ObjectLjud);
}

engine::Sequence giljotinTrigger::giljoTimer() {
  co_await engine::waitSeconds(kRearmSeconds);
  if (spak) spak->setTag(std::string(kLeverTag));
}

}  // namespace brekka
