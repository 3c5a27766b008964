/*
 * Runs the life of scene objects and their components from creation to release. A new object
 * enters the owning list and both lookup indexes, and a change of its activity wakes or puts to
 * sleep its components and spreads to its children. Waking queues a component for its start, and
 * the per-frame phases reach it only after that start has run. Destruction takes effect at once in
 * flags, handles and indexes, but memory stays until freeDestroyed(), so raw pointers held by a
 * running pass remain valid.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(Engine& engine) : engine_(&engine), scheduler_(engine.time()) {}

Scene::~Scene() = default;

SceneObject& Scene::create(std::string name, Transform* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name), nextId_++);
  SceneObject& o = *object;
  objects_.push_back(std::move(object));
  indexObject(byName_, o.name_, o);
  indexObject(byTag_, o.tag_, o);
  if (buildDepth_ > 0) {
    o.awaitingBuild_ = true;
    builtInBatch_.push_back(&o);
  }
  // The parent is set before the activity is worked out, so an object created under an inactive
  // parent stays inactive.
  if (parent) o.transform_.setParent(parent, false);
  refreshActivity(o);
  return o;
}

SceneObject& Scene::instantiate(const Template& tmpl, glm::vec3 position, glm::quat rotation,
                                Transform* parent) {
  // The batch holds back awake until name, parent and pose are set, so an awake sees the copy in
  // its final place. Inside an outer batch, awake waits for that one to end.
  beginBuild();
  SceneObject& root = tmpl.build(*this);
  root.setName(tmpl.name() + "(Clone)");
  if (parent) root.transform_.setParent(parent, false);
  root.transform_.setPositionAndRotation(position, rotation);
  endBuild();
  return root;
}

void Scene::endBuild() {
  if (--buildDepth_ > 0) return;
  // Awake may build more objects; take the batch first.
  std::vector<SceneObject*> batch = std::move(builtInBatch_);
  builtInBatch_.clear();
  // All flags are cleared before the first awake, so an awake that reaches a later object of the
  // batch finds it ready to wake normally.
  for (SceneObject* o : batch) o->awaitingBuild_ = false;
  for (SceneObject* o : batch) {
    // An inactive object is passed over here; activate() awakens it when it first becomes active.
    if (o->activeInHierarchy_) awaken(*o);
  }
}

void Scene::destroy(SceneObject& object) {
  if (object.destroyed_) return;
  markDestroyed(object);
  destroyPending_ = true;
}

void Scene::destroy(Component& component) {
  if (component.destroyed_) return;
  // onDisable comes before onDestroy, and handles to the component still resolve during both
  // because its block is cleared last.
  sleep(component);
  component.runner_.stopAll();
  if (component.awoken_) component.onDestroy();
  component.destroyed_ = true;
  component.life_.end();
  destroyPending_ = true;
}

void Scene::markDestroyed(SceneObject& object) {
  // Deactivating first walks the whole active subtree, so every onDisable in it runs before the
  // first onDestroy.
  if (object.activeInHierarchy_) deactivate(object);
  for (auto& c : object.components_) {
    c->runner_.stopAll();
    if (c->awoken_ && !c->destroyed_) c->onDestroy();
    c->destroyed_ = true;
    c->life_.end();
  }
  object.destroyed_ = true;
  object.life_.end();
  unindexObject(byName_, object.name_, object);
  unindexObject(byTag_, object.tag_, object);
  for (Transform* child : object.transform_.children()) markDestroyed(child->object());
}

SceneObject* Scene::find(std::string_view name) const {
  std::size_t slash = name.find('/');
  if (slash == std::string_view::npos) return firstActive(byName_, name);
  // For "a/b/c" this takes the earliest active "a", at any depth, and looks up "b/c" below it;
  // other objects named "a" are not tried.
  SceneObject* top = firstActive(byName_, name.substr(0, slash));
  SceneObject* child = top ? top->findChild(name.substr(slash + 1)) : nullptr;
  // findChild() also returns inactive children, so activity is checked here.
  return child && child->activeInHierarchy_ ? child : nullptr;
}

SceneObject* Scene::findWithTag(std::string_view tag) const { return firstActive(byTag_, tag); }

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return found;
  for (const auto& [id, o] : it->second) {
    if (o->activeInHierarchy_) found.push_back(o);
  }
  return found;
}

SceneObject* Scene::firstActive(const Index& index, std::string_view key) {
  auto it = index.find(key);
  if (it == index.end()) return nullptr;
  // The map is ordered by id, so the first active entry is the earliest created.
  for (const auto& [id, o] : it->second) {
    if (o->activeInHierarchy_) return o;
  }
  return nullptr;
}

void Scene::indexObject(Index& index, const std::string& key, SceneObject& object) {
  index[key].emplace(object.id_, &object);
}

void Scene::unindexObject(Index& index, const std::string& key, SceneObject& object) {
  auto it = index.find(key);
  if (it == index.end()) return;
  it->second.erase(object.id_);
  if (it->second.empty()) index.erase(it);
}

void Scene::renamed(SceneObject& object, const std::string& oldName) {
  unindexObject(byName_, oldName, object);
  indexObject(byName_, object.name_, object);
}

void Scene::retagged(SceneObject& object, const std::string& oldTag) {
  unindexObject(byTag_, oldTag, object);
  indexObject(byTag_, object.tag_, object);
}

void Scene::registerComponent(Component& component) {
  components_.push_back(&component);
  wake(component);
}

void Scene::refreshActivity(SceneObject& object) {
  SceneObject* parent = object.parent();
  // A child reads its parent's activeInHierarchy_, so the parent's flag must be updated before its
  // children are refreshed. When the result is unchanged the walk stops, as nothing below depends
  // on anything else that changed here.
  bool active = !object.destroyed_ && object.activeSelf_ && (!parent || parent->activeInHierarchy_);
  if (active == object.activeInHierarchy_) return;
  if (active) {
    activate(object);
  } else {
    deactivate(object);
  }
}

void Scene::activate(SceneObject& object) {
  object.activeInHierarchy_ = true;
  awaken(object);
  for (Transform* child : object.transform_.children()) refreshActivity(child->object());
}

void Scene::deactivate(SceneObject& object) {
  object.activeInHierarchy_ = false;
  for (auto& c : object.components_) {
    sleep(*c);
    c->runner_.stopAll();
  }
  for (Transform* child : object.transform_.children()) refreshActivity(child->object());
}

void Scene::awaken(SceneObject& object) {
  // Components added by an awake join the loop; index rather than iterate.
  for (std::size_t i = 0; i < object.components_.size(); ++i) wake(*object.components_[i]);
}

// Can be called repeatedly: awoken_ limits awake to one call, and enableNotified_ pairs each
// onEnable with one onDisable. Both flags are set before their callback, so a nested call does not
// repeat it.
void Scene::wake(Component& c) {
  SceneObject& o = *c.object_;
  if (c.destroyed_ || !o.activeInHierarchy_ || o.awaitingBuild_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  // Activity is tested again because awake may have deactivated the object.
  if (!c.enabled_ || c.enableNotified_ || !o.activeInHierarchy_) return;
  c.enableNotified_ = true;
  c.onEnable();
  if (!c.started_) pendingStart_.push_back(&c);
}

void Scene::sleep(Component& c) {
  if (!c.enableNotified_) return;
  c.enableNotified_ = false;
  c.onDisable();
}

void Scene::runPendingStarts() {
  // A start may create objects whose components must start before their first update too.
  while (!pendingStart_.empty()) {
    // The queue is moved out because a start can add to it, which would invalidate the iteration;
    // the outer loop then picks up the additions.
    std::vector<Component*> due = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : due) {
      // A component disabled before its start is dropped here, and wake() queues it again when it
      // is next enabled. One queued twice that way starts once.
      if (c->started_ || !c->enableNotified_ || c->destroyed_) continue;
      c->started_ = true;
      c->start();
    }
  }
}

template <typename Call>
void Scene::forEachLiveComponent(Call call) {
  // Components added during the pass wait for the next frame.
  std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Tested just before each call, so a component disabled or destroyed by an earlier one in the
    // same pass is skipped.
    if (c->started_ && c->enableNotified_ && !c->destroyed_) call(*c);
  }
}

void Scene::callFixedUpdate() {
  forEachLiveComponent([](Component& c) { c.fixedUpdate(); });
}

void Scene::callUpdate() {
  forEachLiveComponent([](Component& c) { c.update(); });
}

void Scene::callLateUpdate() {
  forEachLiveComponent([](Component& c) { c.lateUpdate(); });
}

void Scene::freeDestroyed() {
  if (!destroyPending_) return;
  destroyPending_ = false;
  // The non-owning lists are purged first, since the test reads each component and would touch
  // freed memory once its owner had gone.
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
  for (auto& o : objects_) {
    if (!o->destroyed_) {
      std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
      continue;
    }
    SceneObject* parent = o->parent();
    // A surviving parent must forget the transform before the object holding it is freed; a
    // destroyed parent goes away in the same sweep.
    if (parent && !parent->destroyed_) std::erase(parent->transform_.children_, &o->transform_);
  }
  std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

void Scene::clearForLoad() {
  // An onDestroy may create objects; index so the vector may grow.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject& o = *objects_[i];
    // Only roots are destroyed directly, as markDestroyed() takes their descendants along.
    if (!o.parent() && !o.keptAcrossLoads()) destroy(o);
  }
  freeDestroyed();
}

void Scene::adoptStaged(SceneObject& stagingRoot) {
  // The objects were built earlier, so they are put into a new batch by hand. Their flag keeps
  // them from awaking while they are detached one after another, and walking objects_ gives
  // creation order.
  beginBuild();
  for (auto& o : objects_) {
    if (o.get() != &stagingRoot && !o->destroyed_ && o->transform_.isChildOf(stagingRoot.transform_)) {
      o->awaitingBuild_ = true;
      builtInBatch_.push_back(o.get());
    }
  }
  // Detaching must come before the destroy, which would otherwise take the children with the root.
  stagingRoot.transform_.detachChildren();
  destroy(stagingRoot);
  endBuild();
}

}  // namespace engine
