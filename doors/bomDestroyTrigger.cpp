#include "doors/bomDestroyTrigger.h"

#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace brekka {
namespace {

constexpr std::string_view kStrikerTag = "bomdestroyer";

}  // namespace

void bomDestroyTrigger::registerType(engine::ComponentRegistry& registry) {
  using T = bomDestroyTrigger;
  registry.add<T>()
      .field("taBortPlanka", &T::taBortPlanka)
      .field("soundPlaying", &T::soundPlaying)
      .field("brekka", &T::brekka);
}

void bomDestroyTrigger::onTriggerEnter(engine::SceneObject& other) {
  // soundPlaying marks the bar as already knocked off: it falls once.
  if (!other.compareTag(kStrikerTag) || soundPlaying) return;
  object().setTag("Untagged");
  // The held clip of the bar's last move would keep writing its pose over the fall.
  if (auto* clips = object().getComponent<engine::ClipPlayer>()) clips->stop();
  if (auto* body = object().getComponent<engine::RigidBody>()) body->setKinematic(false);
  if (auto* brain = engine::componentOf<EnemyAIBrekka>(brekka)) brain->bastuBomNere = false;
  auto* source = object().getComponent<engine::AudioSource>();
  if (source && taBortPlanka) source->playOneShot(*taBortPlanka);
  soundPlaying = true;
  engine().journal().post("sauna bar knocked off");
  startSequence(destroyLater());
}

engine::Sequence bomDestroyTrigger::destroyLater() {
  co_await engine::waitSeconds(kGoneSeconds);
  scene().destroy(object());
}

}  // namespace brekka
