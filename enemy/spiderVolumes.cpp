/*
 * Turns trigger callbacks into changes of the flags on a spiderControll. The handlers reach it
 * through liveSpider, so a dead or missing spider ignores them. The flags carry the sequence:
 * waking sets a goal, leaving swaps a hunt for a retreat, and the food contact ends a run by
 * clearing the flag that began it.
 */
#include "enemy/spiderVolumes.h"

#include "enemy/spiderControll.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {
namespace {

// Registers the field that the volume types inherit and returns the builder, so that a type can
// chain its own fields after it, as spiderFoodContact does.
template <typename T>
engine::TypeBuilder<T> addSpiderVolume(engine::ComponentRegistry& registry) {
  engine::TypeBuilder<T> type = registry.add<T>();
  type.template field<engine::Ref<engine::SceneObject>>("spider", &T::spider).looksUpTag(std::string(kPlayerTag));
  return type;
}

}  // namespace

// Looks the component up on each call and keeps no pointer. The logged_ flag belongs to one
// volume, so each volume reports a missing controller once; a dead spider gives nullptr without a
// log line.
spiderControll* SpiderVolume::liveSpider() {
  auto* control = engine::componentOf<spiderControll>(spider);
  if (!control && !logged_) {
    logged_ = true;
    engine::logLine("enemy", engine::describe(*this) + ": spider carries no spiderControll");
  }
  return control && !control->spiderDead ? control : nullptr;
}

void spiderWakeVolume::registerType(engine::ComponentRegistry& registry) {
  addSpiderVolume<spiderWakeVolume>(registry);
}

void spiderWakeVolume::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  spiderControll* control = liveSpider();
  // Returns before the volume is switched off, so a volume entered while the spider eats or hunts
  // stays active for a later entry.
  if (!control || control->spiderStartEat || control->huntPlayer) return;
  const engine::SceneObject* meat = control->meatOnPlate;
  if (meat && meat->activeInHierarchy()) control->foodTime = true;
  else control->huntPlayer = true;
  object().setActive(false);
}

void spiderLeaveVolume::registerType(engine::ComponentRegistry& registry) {
  addSpiderVolume<spiderLeaveVolume>(registry);
}

void spiderLeaveVolume::onTriggerExit(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  spiderControll* control = liveSpider();
  if (!control || !control->huntPlayer) return;
  // The hunt must end for the retreat to finish: arrive() accepts the retreat point only while
  // huntPlayer is false.
  control->huntPlayer = false;
  control->spiderResetNow = true;
}

void spiderBiteContact::registerType(engine::ComponentRegistry& registry) {
  addSpiderVolume<spiderBiteContact>(registry);
}

void spiderBiteContact::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  if (spiderControll* control = liveSpider()) control->attack();
}

void spiderFoodContact::registerType(engine::ComponentRegistry& registry) {
  addSpiderVolume<spiderFoodContact>(registry)
      .field("plate", &spiderFoodContact::plate)
      .field("nest", &spiderFoodContact::nest)
      .field("retreat", &spiderFoodContact::retreat);
}

void spiderFoodContact::onTriggerEnter(engine::SceneObject& other) { arrive(other); }
void spiderFoodContact::onTriggerStay(engine::SceneObject& other) { arrive(other); }

// Goals are told apart by object identity, and each branch also needs the flag of its run. It
// clears that flag at once, so the stay callbacks that keep coming do not restart the meal or the
// wait.
void spiderFoodContact::arrive(const engine::SceneObject& other) {
  spiderControll* control = liveSpider();
  if (!control) return;
  if (&other == plate.get() && control->foodTime) {
    control->foodTime = false;
    control->spiderStartEat = true;
    control->spiderEatTimer = 0.0f;
    control->idle();
  } else if (&other == retreat.get() && control->spiderResetNow && !control->huntPlayer) {
    control->spiderResetNow = false;
    control->spiderBackoff = true;
    control->idle();
  } else if (&other == nest.get() && control->spiderRunToNest && !control->huntPlayer) {
    control->spiderRunToNest = false;
    control->spiderInNest = true;
    engine::show(control->spiderTrigger2, true);
    control->idle();
  }
}

}  // namespace brekka
