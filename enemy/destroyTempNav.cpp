/*
 * A sequence begun at start waits out kLifetime and then destroys the whole object, not just this
 * component.
 */
#include "enemy/destroyTempNav.h"

#include "engine/core/Scene.h"

namespace brekka {

void destroyTempNav::registerType(engine::ComponentRegistry& registry) { registry.add<destroyTempNav>(); }

void destroyTempNav::start() { startSequence(destroyLater()); }

engine::Sequence destroyTempNav::destroyLater() {
  co_await engine::waitSeconds(kLifetime);
  scene().destroy(object());
}

}  // namespace brekka
