/*
 * Holds an object's own state and reports changes that matter elsewhere to its Scene, which keeps
 * the indexes and component lifecycle in step. Path lookup and load survival are worked out by
 * walking the transform hierarchy.
 */
#include "engine/core/SceneObject.h"

#include <stdexcept>

#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name, std::uint64_t id)
    : scene_(&scene), id_(id), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

// A first handle taken after destruction gets a block that is already cleared, since end() had no
// block to clear.
std::shared_ptr<const Liveness> SceneObject::liveness() const { return life_.share(!destroyed_); }

std::shared_ptr<const Liveness> livenessOf(const SceneObject& object) { return object.liveness(); }
std::shared_ptr<const Liveness> livenessOf(const Transform& transform) { return transform.object().liveness(); }
std::shared_ptr<const Liveness> livenessOf(const Component& component) { return component.liveness(); }

void SceneObject::setName(std::string name) {
  std::string old = std::exchange(name_, std::move(name));
  // The index is keyed by the old name, so it is passed along. A destroyed object has left the
  // index, and adding it again would leave a pointer behind once it is freed.
  if (!destroyed_) scene_->renamed(*this, old);
}

void SceneObject::setTag(std::string tag) {
  std::string old = std::exchange(tag_, std::move(tag));
  if (!destroyed_) scene_->retagged(*this, old);
}

void SceneObject::setLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    throw std::out_of_range("layer " + std::to_string(layer) + " of \"" + name_ +
                            "\" is outside 0..31");
  }
  layer_ = layer;
}

void SceneObject::setActive(bool active) {
  // Under an inactive parent only this flag changes; it takes effect when the parent becomes
  // active.
  activeSelf_ = active;
  scene_->refreshActivity(*this);
}

SceneObject* SceneObject::parent() const {
  Transform* p = transform_.parent();
  return p ? &p->object() : nullptr;
}

// Descends one name at a time: "b/c" finds child "b", then looks for "c" in it. The first match at
// each level is final, with no return to a sibling of the same name.
SceneObject* SceneObject::findChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (Transform* child : current->transform_.children()) {
      if (child->object().name_ == part && !child->object().destroyed_) {
        next = &child->object();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // An empty path never leaves this object and gives nullptr.
  return const_cast<SceneObject*>(current == this ? nullptr : current);
}

SceneObject& SceneObject::root() {
  SceneObject* o = this;
  while (SceneObject* p = o->parent()) o = p;
  return *o;
}

void SceneObject::keepAcrossLoads() { keptAcrossLoads_ = true; }

bool SceneObject::keptAcrossLoads() const {
  // Goes up to the root and searches down, so a mark on any object keeps its whole tree.
  return const_cast<SceneObject*>(this)->root().markedInSubtree();
}

bool SceneObject::markedInSubtree() const {
  if (keptAcrossLoads_) return true;
  for (const Transform* child : transform_.children()) {
    if (child->object().markedInSubtree()) return true;
  }
  return false;
}

Component* SceneObject::getComponent(std::string_view typeName) const {
  for (const auto& c : components_) {
    if (!c->destroyed_ && c->typeName() == typeName) return c.get();
  }
  return nullptr;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner, the runner and the list entry are set before registering, because that can call
  // awake at once, and awake may use all three.
  c.object_ = this;
  c.runner_.bind(scene_->scheduler());
  components_.push_back(std::move(component));
  scene_->registerComponent(c);
}

}  // namespace engine
