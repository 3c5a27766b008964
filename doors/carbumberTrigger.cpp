/*
 * Drops the bumper when the player walks into it: physics takes over the body, the object leaves
 * its parent, and a timed sequence destroys it later.
 */
#include "doors/carbumberTrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "game/Tags.h"

namespace brekka {

void carbumberTrigger::registerType(engine::ComponentRegistry& registry) { registry.add<carbumberTrigger>(); }

// Falling once is enough: a second walk into the fallen bumper must not restart its removal.
void carbumberTrigger::onTriggerEnter(engine::SceneObject& other) {
  if (fallen_ || !other.compareTag(kPlayerTag)) return;
  fallen_ = true;
  if (auto* body = object().getComponent<engine::RigidBody>()) body->setKinematic(false);
  else engine::logLine("doors", engine::describe(*this) + ": no rigid body to fall with");
  // Without a parent, the falling bumper is no longer carried along by the object it hung on.
  object().transform().setParent(nullptr, true);
  engine().journal().post("car bumper falls off");
  startSequence(destroy());
}

engine::Sequence carbumberTrigger::destroy() {
  // The wait suspends just this sequence, so the game runs on while the bumper lies there.
  co_await engine::waitSeconds(kLifeSeconds);
  scene().destroy(object());
}

}  // namespace brekka
