/*
 * After a wait begun at start, the object puts a copy of the template in its own place and
 * destroys itself.
 */
#include "enemy/spawnRagdoll.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace brekka {

void spawnRagdoll::registerType(engine::ComponentRegistry& registry) {
  registry.add<spawnRagdoll>().field("brekkaRagdoll", &spawnRagdoll::brekkaRagdoll);
}

void spawnRagdoll::start() { startSequence(waitToReplace()); }

engine::Sequence spawnRagdoll::waitToReplace() {
  co_await engine::waitSeconds(kLieSeconds);
  // The pose is read after the wait, so the copy appears where the body is by then. Without a
  // template the body is still removed.
  if (brekkaRagdoll) scene().instantiate(*brekkaRagdoll, transform().position(), transform().rotation());
  scene().destroy(object());
}

}  // namespace brekka
