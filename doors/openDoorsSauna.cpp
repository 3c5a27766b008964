// The sauna at the open button: the heater's lever switches the steam and Brekka's sauna heat;
// the bar over the sauna door goes down only while the door stands shut, and a Brekka inside is
// then barred in (the door's obstacle carves, the noise drops before the door). The bar is
// untagged for the second it swings, and lowering it relabels the door "bastudoorLocked".

#include <string>

#include "doors/openDoors.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavObstacle.h"
#include "engine/render/ParticleEmitter.h"

namespace brekka {
namespace {

constexpr std::string_view kShutDoorTag = "innerdoorClosed";
constexpr std::string_view kBarredDoorTag = "bastudoorLocked";
constexpr std::string_view kHeaterOnTag = "bastuspakOn";
constexpr std::string_view kHeaterOffTag = "bastuspakOff";
constexpr std::string_view kBarUpTag = "bastubomUppe";
constexpr std::string_view kBarDownTag = "bastubomNere";

void setEmission(engine::SceneObject* steam, bool on) {
  if (auto* emitter = engine::componentOf<engine::ParticleEmitter>(steam)) emitter->emission = on;
}

void retag(engine::SceneObject* object, std::string_view tag) {
  if (object) object->setTag(std::string(tag));
}

}  // namespace

EnemyAIBrekka* openDoors::sauna() const { return engine::componentOf<EnemyAIBrekka>(brekka); }

void openDoors::heaterOn(const TagRow&, engine::SceneObject& hit) {
  if (!guardedPress()) return;
  playOn(bastuSpak, "BastuSpakOn");
  playSoundClip(switchOnOff);
  retag(&hit, kHeaterOnTag);
  setEmission(bastuSteam, true);
  if (auto* ai = sauna()) ai->bastuswitchOn = true;
  engine().journal().post("sauna heater on");
}

void openDoors::heaterOff(const TagRow&, engine::SceneObject& hit) {
  if (!guardedPress()) return;
  playOn(bastuSpak, "BastuSpakOff");
  playSoundClip(switchOnOff);
  retag(&hit, kHeaterOffTag);
  setEmission(bastuSteam, false);
  if (auto* ai = sauna()) {
    ai->bastuswitchOn = false;
    ai->bastuTimer = kSaunaHeatSeconds;
  }
  engine().journal().post("sauna heater off");
}

// An open or moving sauna door leaves the bar where it is, and the button as it was.
void openDoors::barDown(const TagRow&, engine::SceneObject& hit) {
  if (!bastuDoor || bastuDoor->tag() != kShutDoorTag) return;
  if (!guardedPress()) return;
  playOn(bastuBom, "BastuBomNer");
  playSoundClip(bastuBomNer);
  retag(&hit, engine::SceneObject::kUntagged);
  retag(bastuDoor, kBarredDoorTag);
  EnemyAIBrekka* ai = sauna();
  if (ai && ai->brekkaInBastu) {
    if (bastuDoorCarv) bastuDoorCarv->carve = true;
    engine::show(noiceObjectBastu, true);
  }
  startSequence(bastuBommenNere());
  if (ai) ai->bastuBomNere = true;
  endPress();
  engine().journal().post("sauna door barred");
}

void openDoors::barUp(const TagRow&, engine::SceneObject& hit) {
  if (!guardedPress()) return;
  playOn(bastuBom, "BastuBomUpp");
  retag(&hit, engine::SceneObject::kUntagged);
  if (bastuDoorCarv) bastuDoorCarv->carve = false;
  startSequence(bastuBommenUppe());
  if (auto* ai = sauna()) {
    ai->bastuBomNere = false;
    ai->bastuSafeTimer = 0.0f;
  }
  endPress();
  engine().journal().post("sauna door unbarred");
}

engine::Sequence openDoors::bastuBommenNere() {
  co_await engine::waitSeconds(kBarSeconds);
  retag(bastuBom, kBarDownTag);
  engine::show(noiceObjectBastu, false);
}

engine::Sequence openDoors::bastuBommenUppe() {
  co_await engine::waitSeconds(kBarSeconds);
  retag(bastuBom, kBarUpTag);
  retag(bastuDoor, kShutDoorTag);
}

}  // namespace brekka
