#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PointLight.h"

namespace engine {
namespace {

// Lists keep the creation order of the objects, so "the first one" does not depend on the order
// things were enabled in.
template <typename C>
void insertInCreationOrder(std::vector<C*>& list, C& item) {
  if (std::find(list.begin(), list.end(), &item) != list.end()) return;
  auto at = std::upper_bound(list.begin(), list.end(), &item, [](const C* a, const C* b) {
    return a->object().id() < b->object().id();
  });
  list.insert(at, &item);
}

}  // namespace

void RenderWorld::addCamera(Camera& camera) { insertInCreationOrder(cameras_, camera); }

void RenderWorld::removeCamera(Camera& camera) { std::erase(cameras_, &camera); }

void RenderWorld::addLight(PointLight& light) { insertInCreationOrder(lights_, light); }

void RenderWorld::removeLight(PointLight& light) { std::erase(lights_, &light); }

}  // namespace engine
