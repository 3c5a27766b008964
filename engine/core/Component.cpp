/*
 * Reaches the scene, engine, clock and random source through the owning object. Those accessors
 * dereference object_, which starts null, so a component's constructor must not call them.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::shared_ptr<const Liveness> Component::liveness() const { return life_.share(!destroyed_); }

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }
Random& Component::random() const { return engine().random(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled) {
    // enabled_ has already changed, so code run by this call reads the new state.
    scene().wake(*this);
  } else {
    scene().sleep(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

}  // namespace engine
