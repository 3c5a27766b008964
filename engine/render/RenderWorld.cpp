#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine {

void RenderWorld::addCamera(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) != cameras_.end()) return;
  // Kept in creation order of the objects, so "the first camera" does not depend on enable order.
  auto at = std::upper_bound(cameras_.begin(), cameras_.end(), &camera, [](const Camera* a, const Camera* b) {
    return a->object().id() < b->object().id();
  });
  cameras_.insert(at, &camera);
}

void RenderWorld::removeCamera(Camera& camera) { std::erase(cameras_, &camera); }

}  // namespace engine
