/*
 * Gives small props their reactions to being touched, and one of them a push at the start. Four of
 * the components wait for the engine's trigger call and filter the entering object by tag or by
 * name before they act. Two of those share letGo, which turns a held rigid body loose and reports
 * it in the journal. The fifth needs no touch: it looks up the player and applies its force once
 * in start.
 */
#include "doors/LooseProps.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/OneShotAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "game/Tags.h"

namespace brekka {
namespace {

constexpr std::string_view kTerrainTag = "Terrain";
constexpr std::string_view kPlayerName = "Player";

// Sets the object's body loose to fall; true when it was held before.
bool letGo(engine::Component& prop) {
  auto* body = prop.object().getComponent<engine::RigidBody>();
  // A body that is already loose ends here, so repeated touches post no second journal line.
  if (!body || !body->isKinematic) return false;
  body->setKinematic(false);
  prop.engine().journal().post(prop.object().name() + " comes loose");
  return true;
}

}  // namespace

void boxFall::registerType(engine::ComponentRegistry& registry) {
  registry.add<boxFall>().field("boxLjud", &boxFall::boxLjud);
}

void boxFall::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kTerrainTag)) return;
  auto* source = object().getComponent<engine::AudioSource>();
  if (source && boxLjud) source->playOneShot(*boxLjud);
}

void rivNerTavla::registerType(engine::ComponentRegistry& registry) { registry.add<rivNerTavla>(); }

// No done flag is needed: after the first touch letGo finds the body loose and does nothing.
void rivNerTavla::onTriggerEnter(engine::SceneObject& other) {
  if (other.compareTag(kPlayerTag) || other.compareTag(kArrowTag)) letGo(*this);
}

void disableKinematic::registerType(engine::ComponentRegistry& registry) {
  registry.add<disableKinematic>().field("sound", &disableKinematic::sound).field("done", &disableKinematic::done);
}

void disableKinematic::onTriggerEnter(engine::SceneObject& other) {
  if (done || !other.compareTag(kPlayerTag)) return;
  // Set even when there is no held body to release, so the sound below is also played for the
  // first touch only.
  done = true;
  letGo(*this);
  // Played at a point in the scene, so the prop needs no sound source of its own.
  if (sound) engine::playClipAtPoint(scene(), *sound, transform().position());
}

void objectIsMoving::registerType(engine::ComponentRegistry& registry) { registry.add<objectIsMoving>(); }

// Names are compared whole: a drawer called "Loda3" would not take the object along.
void objectIsMoving::onTriggerEnter(engine::SceneObject& other) {
  if (other.name() == "ByroLoda" || other.name() == "Loda") transform().setParent(&other.transform(), true);
}

void adForceToBody::registerType(engine::ComponentRegistry& registry) {
  registry.add<adForceToBody>().field("player", &adForceToBody::player).looksUpObject(std::string(kPlayerName));
}

void adForceToBody::start() {
  player = scene().find(kPlayerName);
  auto* body = object().getComponent<engine::RigidBody>();
  if (!player || !body) return;
  // The force grows with distance: with the player at (0, 0, 0) and the object at (0, 1, 2) it is
  // (0, 500, 1000).
  body->addForce(kForcePerMetre * (transform().position() - player->transform().position()));
}

void registerLooseProps(engine::ComponentRegistry& registry) {
  boxFall::registerType(registry);
  rivNerTavla::registerType(registry);
  disableKinematic::registerType(registry);
  objectIsMoving::registerType(registry);
  adForceToBody::registerType(registry);
}

}  // namespace brekka
